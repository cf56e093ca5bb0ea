#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

// The names that appear in a folder while the object lives, however briefly: a file created
// and removed again is listed too, so that a test sees every temporary file a write made.
class CreatedNames {
public:
    explicit CreatedNames(const QString& folder)
        : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_descriptor >= 0 &&
            inotify_add_watch(m_descriptor, QFile::encodeName(folder).constData(),
                              IN_CREATE | IN_MOVED_TO) < 0) {
            ::close(m_descriptor);
            m_descriptor = -1;
        }
    }
    ~CreatedNames() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    CreatedNames(const CreatedNames&) = delete;
    CreatedNames& operator=(const CreatedNames&) = delete;

    // The names created since the last call, in order; "(not watched)" when the folder
    // could not be watched.
    QStringList names() {
        if (m_descriptor < 0)
            return {QStringLiteral("(not watched)")};
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = ::read(m_descriptor, buffer, sizeof buffer)) > 0)
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    names << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return names;
    }

private:
    int m_descriptor;
};
