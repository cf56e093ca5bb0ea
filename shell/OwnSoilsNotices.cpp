#include "shell/OwnSoilsNotices.h"

#include "platform/widgets/UserMessage.h"
#include "soils/OwnSoilsLink.h"

#include <QApplication>
#include <QTimer>

OwnSoilsNotices& OwnSoilsNotices::instance() {
    static OwnSoilsNotices notices;
    return notices;
}

void OwnSoilsNotices::install() {
    // The notice comes from inside a query: the message waits until the step has ended.
    OwnSoilsLink::setNoticeHandler([](const QString& notice) {
        QTimer::singleShot(0, &instance(),
                           [notice] { showFailureMessage(QApplication::activeWindow(), notice); });
    });
}
