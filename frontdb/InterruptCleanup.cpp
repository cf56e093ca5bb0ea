#include "frontdb/InterruptCleanup.h"

#include <QFile>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace {

// The handler may only read what is complete: a slot's path is written while the slot is
// Claimed and read only once it is Listed.
enum State { Free, Claimed, Listed };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX];
};

constexpr int slotCount = 16;
Slot pending[slotCount];

// The deferrals alive, and the signal that came while one was. The signal is kept before the
// count is read, and the count dropped before the signal is taken, so that none is lost.
std::atomic<int> deferrals{0};
std::atomic<int> deferred{0};

extern "C" void removeAndEnd(int signal) {
    deferred.store(signal);
    if (deferrals.load() > 0)
        return;
    for (Slot& slot : pending)
        if (slot.state.load() == Listed)
            ::unlink(slot.path);
    const char note[] = "\nombrix-wetgen: interrupted\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, note, sizeof note - 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

InterruptCleanup::Deferral::Deferral() {
    deferrals.fetch_add(1);
}

InterruptCleanup::Deferral::~Deferral() {
    if (deferrals.fetch_sub(1) != 1)
        return;
    if (const int signal = deferred.exchange(0))
        std::raise(signal);
}

void InterruptCleanup::install() {
    struct sigaction action = {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

int InterruptCleanup::add(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= PATH_MAX)
        throw std::logic_error("path too long for the interrupt list: " + name.toStdString());
    for (int i = 0; i < slotCount; ++i) {
        int expected = Free;
        if (pending[i].state.compare_exchange_strong(expected, Claimed)) {
            std::memcpy(pending[i].path, name.constData(), size_t(name.size()) + 1);
            pending[i].state.store(Listed);
            return i;
        }
    }
    throw std::logic_error("more files written at once than the interrupt list holds");
}

void InterruptCleanup::remove(int slot) {
    pending[slot].state.store(Free);
}
