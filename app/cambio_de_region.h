// Changed regional settings: when the system announces a locale change to
// the application, the separators are read again (LeerSeparadores), so that
// the next number written follows them. Texts already on screen stay as
// they are.
#pragma once

#include <QObject>

class CambioDeRegion : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
