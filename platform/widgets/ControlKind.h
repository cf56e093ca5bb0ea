#pragma once

#include <QString>

class QObject;

// The kind name of a window's control ("TextBox", "Label", "ComboBox"...), by which the data
// layers tell controls apart; any other object gets its class name.
QString controlKindName(const QObject* control);
