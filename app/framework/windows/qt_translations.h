#pragma once
// Qt's own texts (the file dialog, the standard buttons, the context menus
// of edits) and its dates in Polish, as every other text of the program.
class QCoreApplication;
class QTranslator;

namespace app {

// Makes Polish (Poland) the program's default locale, then loads Qt's
// Polish translations from Qt's translations folder and installs them in
// the application, which owns them. Nil when they are not installed (the
// texts then stay English; the locale is Polish all the same).
QTranslator* InstallQtTranslations(QCoreApplication& application);

}  // namespace app
