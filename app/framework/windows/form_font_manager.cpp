/*
 * Keeps one font, read from the settings, and copies it onto windows. Two events drive it: the
 * creation of a form and a change of the focused window. The first of them loads the settings
 * through Update, later ones apply the font already held. A changed setting therefore shows only
 * after another call of Update, which also goes over the existing top-level windows.
 */
#include "app/framework/windows/form_font_manager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/resources/lifetime.h"

namespace app {
namespace {

QPointer<TFormFontManager> font_manager_instance;

// Windows that draw forms keep the fonts of the forms.
bool DrawsForms(const QWidget* form) {
  // Matches by class name, derived classes included. The strings must follow any renaming of these
  // classes or their namespace.
  return form->inherits("app::TForm_FormWindow") || form->inherits("app::TForm_FormulPrint");
}

}  // namespace

TFormFontManager::TFormFontManager() {
  TOrvexApplication* application = OrvexApplication();
  ocf = application->OnFormCreate();
  application->SetOnFormCreate([this](QObject* sender) { ofcEvent(sender); });
  AppEvent = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { oafcEvent(); });
}

TFormFontManager::~TFormFontManager() {
  disconnect(AppEvent);
  // Asks for the existing object only: at program end the application hook may already be deleted
  // and must not be made anew.
  if (TOrvexApplication* application = ExistingOrvexApplication())
    application->SetOnFormCreate(ocf);
}

void TFormFontManager::ofcEvent(QObject* Sender) {
  // The earlier handler runs first, so the font is applied after whatever it does to the form.
  if (ocf) ocf(Sender);
  if (!FIsUpdate) Update();
  AssignToForm(qobject_cast<QWidget*>(Sender));
}

void TFormFontManager::oafcEvent() {
  if (!FIsUpdate) Update();
  AssignToForm(QApplication::activeWindow());
}

void TFormFontManager::Update() {
  FIsUpdate = true;
  TApliParams* params = GetApliParams();
  // A setting not given leaves that part of the font as it is.
  const QString name = params->GetParam(QStringLiteral("FontName2")).toString();
  if (!name.isEmpty()) FFont.setFamily(name);
  bool ok = false;
  const int size = params->GetParam(QStringLiteral("FontSize2")).toString().toInt(&ok);
  // Zero, negative or non-numeric sizes keep the size held so far.
  if (ok && size > 0) FFont.setPointSize(size);
  const int style = params->GetParam(QStringLiteral("FontStyle2")).toString().toInt(&ok);
  if (ok) {
    // A style of 3 sets both, 1 only bold, and 0 clears both.
    FFont.setBold((style & 1) != 0);
    FFont.setItalic((style & 2) != 0);
  }
  for (QWidget* window : QApplication::topLevelWidgets()) AssignToForm(window);
}

void TFormFontManager::AssignToForm(QWidget* Form) {
  if (Form == nullptr || DrawsForms(Form)) return;
  if (std::find(excludeList.begin(), excludeList.end(), Form) != excludeList.end()) return;
  // Compares the dynamic type, so a class derived from an excluded one still gets the font.
  if (std::find(excludeClassList.begin(), excludeClassList.end(), std::type_index(typeid(*Form))) !=
      excludeClassList.end())
    return;
  // Starts from the window's own font so that its other attributes, such as underline, survive.
  QFont font = Form->font();
  font.setFamily(FFont.family());
  font.setPointSize(FFont.pointSize());
  font.setBold(FFont.bold());
  font.setItalic(FFont.italic());
  Form->setFont(font);
}

// Entries turn null when their window is destroyed, so a later window at the same address is not
// excluded by mistake. A font already given is not taken back.
void TFormFontManager::AddExclude(QWidget* Control) {
  if (std::find(excludeList.begin(), excludeList.end(), Control) == excludeList.end())
    excludeList.emplace_back(Control);
}

void TFormFontManager::AddExcludeClass(const std::type_info& ControlClass) {
  const std::type_index type(ControlClass);
  if (std::find(excludeClassList.begin(), excludeClassList.end(), type) == excludeClassList.end())
    excludeClassList.push_back(type);
}

TFormFontManager* GetFormFontManager() {
  if (font_manager_instance.isNull()) {
    font_manager_instance = new TFormFontManager();
    AddToFreeList(font_manager_instance.data());
  }
  return font_manager_instance.data();
}

}  // namespace app
