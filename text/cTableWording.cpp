#include "cTableWording.h"

QString cTableWording::caption(const std::string& text)
{
    // A number or an empty caption has no entry in the catalogues and comes back as it is.
    return QCoreApplication::translate("TableControls", text.c_str());
}

QString cTableWording::shown(const CaptionControl& control)
{
    if (control.wording)
        return QCoreApplication::translate("TableControls", control.wording)
            .arg(QString::fromStdString(control.argument));
    return caption(control.caption);
}

QString cTableWording::shown(const ButtonControl& control)
{
    return caption(control.caption);
}

QString cTableWording::message(const char* wording, const std::vector<std::string>& arguments)
{
    QString text = QCoreApplication::translate("cTableController", wording);
    for (const std::string& argument : arguments)
        text = text.arg(QString::fromStdString(argument));
    return text;
}
