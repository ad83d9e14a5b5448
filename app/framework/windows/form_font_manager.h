#pragma once
// Applies the user's window font (the settings "FontName2", "FontSize2" and
// "FontStyle2": bit 0 bold, bit 1 italic) to every window of the program as
// it is made and when the active window changes. Document and print windows,
// and windows or exact window classes excluded here, keep their own fonts.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/framework/windows/orvex_application.h"

namespace app {

class TFormFontManager : public QObject {
  Q_OBJECT
 public:
  // Installs itself as the application hook's OnFormCreate (calling the
  // handler that was set before it first) and watches the active window.
  TFormFontManager();
  ~TFormFontManager() override;

  // Reads the font from the settings and gives it to every window.
  void Update();
  // Gives the font to one window, unless it is left alone.
  void AssignToForm(QWidget* Form);
  void AddExclude(QWidget* Control);
  void AddExcludeClass(const std::type_info& ControlClass);
  template <typename T>
  void AddExcludeClass() {
    AddExcludeClass(typeid(T));
  }

  const QFont& Font() const { return FFont; }
  bool IsUpdate() const { return FIsUpdate; }

 private:
  void ofcEvent(QObject* Sender);
  void oafcEvent();

  TOrvexApplication::TFormCreateEvent ocf;
  QFont FFont;
  bool FIsUpdate = false;
  std::vector<QPointer<QWidget>> excludeList;
  std::vector<std::type_index> excludeClassList;
  QMetaObject::Connection AppEvent;
};

// The one manager, made on the first call and freed at program end.
TFormFontManager* GetFormFontManager();

}  // namespace app
