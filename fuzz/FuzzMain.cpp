// The libFuzzer entry points of one target, named by OMBRIX_FUZZ_TARGET.
#include "fuzz/FuzzTargets.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const FuzzTarget* target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Must come before the QApplication, which chooses its platform plugin when constructed; this
    // one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QApplication> application(new QApplication(*argc, *argv));
    target = findFuzzTarget(QStringLiteral(OMBRIX_FUZZ_TARGET));
    return target ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes are wrapped, not copied, so a target must not keep them after it returns.
    const QString failure =
        target->run(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", target->name, qPrintable(failure));
        // An abort is what libFuzzer records as a failing input.
        std::abort();
    }
    return 0;
}
