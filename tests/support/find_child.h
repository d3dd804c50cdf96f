// Finds a window's controls by their object names, as the layout names them.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename Widget>
Widget* Child(const QObject* root, const char* name) {
    auto* child = root->findChild<Widget*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no %s named %s", Widget::staticMetaObject.className(), name);
    }
    return child;
}
