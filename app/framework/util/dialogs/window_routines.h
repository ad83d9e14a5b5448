#pragma once
// Owner windows, placement on the screen, published properties and the
// application-wide event filters.
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace app {

// The application's main window (set by the program when it opens it).
QWidget* ApplicationMainForm();
void SetApplicationMainForm(QWidget* form);

// Makes the main window the owner of a window that has none; nothing for
// the main window itself or for a window that has an owner already.
void AttachToMainForm(QWidget* window);
// Makes `owner` the owner of the top-level window `form` (none: no owner).
void SetWindowOwner(QWidget* form, QWidget* owner);
// The same for a window passed by handle across the module boundary (a
// pointer-sized value carrying a QWidget*).
void SetWindowOwnerHandle(QWidget* control, quintptr ownerHandle);
void SetHandleOwner(quintptr handle, quintptr ownerHandle);
QWidget* WidgetFromHandle(quintptr handle);
quintptr HandleOfWidget(QWidget* widget);

// Moves the window so that at least half of its width and height lie in the
// available area of its screen, and its top-left corner not left of or
// above that area.
void FitFormToWorkArea(QWidget* form);

// Sets or reads a property declared with Q_PROPERTY when the object has
// one; otherwise nothing (reading leaves `value` unchanged).
void SetPropValueIfPublished(QObject* object, const char* name, const QVariant& value);
void GetPropValueIfPublished(QObject* object, const char* name, QVariant& value);

// Registers `filter` to see every event of the application before it is
// delivered (once per filter); its eventFilter may mark it handled.
void AddAppMessageHandler(QObject* filter);
void RemoveAppMessageHandler(QObject* filter);

}  // namespace app
