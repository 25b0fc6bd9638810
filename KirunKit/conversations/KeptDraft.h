#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

namespace kirun {

class LocalHistory;

// The unsent text of one conversation kept in the account's store, so that
// typing survives the process: a change is written shortly after the typing
// pauses, a blank text (sent, settled or wiped) is removed at once, so a note
// that went out never comes back as a draft after a kill. Main thread only.
class KeptDraft
{
public:
    // How long typing pauses before the text is written.
    static constexpr std::chrono::milliseconds pause { 400 };

    KeptDraft();
    ~KeptDraft();
    KeptDraft(const KeptDraft&) = delete;
    KeptDraft& operator=(const KeptDraft&) = delete;

    // Where the text goes; a pending write for the previous place is made
    // first.
    void follow(LocalHistory* store, const QString& chatKey);
    void change(const QString& text);
    // Writes a pending change now.
    void flush();
    // What was kept for the conversation; empty when nothing was.
    QString kept() const;
    // Removes the kept text of `chatKey` when it is `text` (trimmed): it was
    // sent, even if the conversation was closed meanwhile.
    static void forget(LocalHistory* store, const QString& chatKey, const QString& text);

private:
    void write();

    QPointer<LocalHistory> m_store;
    QString m_chatKey;
    QString m_text;
    QTimer m_timer;
};

} // namespace kirun
