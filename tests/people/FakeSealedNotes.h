#pragma once

#include "KirunKit/people/SealedNotes.h"

#include <QCoro/QCoroSignal>

namespace kirun::test {

// Sealed notes that count what the people model asks of them; pull can be
// made to fail, and voiceFile answers only when the test says.
class FakeSealedNotes : public SealedNotes
{
    Q_OBJECT
public:
    State state() const override { return State::Ready; }
    QCoro::Task<> check() override
    {
        ++checks;
        co_return;
    }
    QCoro::Task<> pull(LocalHistory*) override
    {
        ++pulls;
        if (pullFails)
            throw std::runtime_error("pull failed");
        co_return;
    }
    QCoro::Task<QString> voiceFile(LocalNote note) override
    {
        asked.append(note.id);
        const auto [id, path] = co_await qCoro(this, &FakeSealedNotes::answered);
        if (path.isEmpty())
            throw VoiceFileMissing("no file");
        co_return path;
    }
    QCoro::Task<> upload(LocalNote, QString) override { co_return; }
    // Answers every waiting voiceFile: the file (empty: fails).
    void answer(const QString& noteID, const QString& path) { Q_EMIT answered(noteID, path); }

    int checks = 0;
    int pulls = 0;
    bool pullFails = false;
    QStringList asked;

Q_SIGNALS:
    void answered(const QString& noteID, const QString& path);
};

} // namespace kirun::test
