#pragma once

#include <QString>
#include <QtGlobal>

// One time step of a wetting pattern: the sizes of the wetted zone in metres, its colour and
// label, and the scaled sizes the ellipse drawing step stores at each drawing.
class clsData {
public:
    float Scaledr = 0.0f;
    float ScaledZminus = 0.0f;
    float ScaledZplus = 0.0f;
    qint32 Color = 0;
    QString label;
    float zminus = 0.0f;
    float zplus = 0.0f;
    float Radius2 = 0.0f;
    float Radius1 = 0.0f;
};
