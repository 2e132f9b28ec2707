// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "eingabesl.h"
#include "gridaccessible.h"
#include "spinedit.h"
#include "spineditaccessible.h"
#include "stepline.h"
#include "steplineaccessible.h"
#include "stringgrid.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == u"StringGrid")
        return new GridAccessible(static_cast<StringGrid *>(object));
    if (className == u"SpinEdit")
        return new SpinEditAccessible(static_cast<SpinEdit *>(object));
    if (auto *spin = qobject_cast<SpinEdit *>(object->parent()); spin && className == u"QLineEdit")
        return new SpinEditorAccessible(static_cast<QLineEdit *>(object), spin);
    if (className == u"StepLine")
        return new StepLineAccessible(static_cast<StepLine *>(object));
    // A plain QWidget window would be reported as a filler, not a window.
    if (className == u"TOptions")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleFactory);
}
