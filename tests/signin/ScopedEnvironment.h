/*
 * Each change first records the variable's current state in a list, then alters the environment.
 * The destructor walks that list backwards, so the oldest record is applied last. Copying is
 * disabled because two copies would both restore.
 */
#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

namespace kirun::test {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values)
    {
        for (const auto& [name, value] : values)
            set(name, value);
    }
    ~ScopedEnvironment()
    {
        // Set A to 1 and then to 2: undoing restores 1 first, then the value from before the test.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void set(const char* name, const QByteArray& value)
    {
        m_saved.push_back({ name, qEnvironmentVariableIsSet(name), qgetenv(name) });
        qputenv(name, value);
    }
    void unset(const char* name)
    {
        m_saved.push_back({ name, qEnvironmentVariableIsSet(name), qgetenv(name) });
        qunsetenv(name);
    }

private:
    struct Saved
    {
        // Only the pointer is kept, so the name must outlive this object.
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

} // namespace kirun::test
