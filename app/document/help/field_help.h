#pragma once
// Help on a field of a form: a page of the help archive that belongs to the
// form and the field, found through the archive's index, or, when the form
// module has extra texts for the field (its legal basis, additional
// information), a small menu from which the user picks what to read.
#include <QByteArray>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace app {

class TFormulField;
class TRTabPomocyEx;

// What the help archive and the help window give the field help. The help
// subsystem installs them; until then no entry is read and no page shown.
struct THelpServices {
  // Copies one entry of the archive file (name compared without regard to
  // letter case); false when it cannot.
  std::function<bool(const QString& FileName, const QString& Entry, QByteArray& Out)>
      CopyEntryFromFile;
  // The same from an archive held in memory (the program's resource).
  std::function<bool(const QByteArray& Archive, const QString& Entry, QByteArray& Out)>
      CopyEntryFromData;
  // Opens the help window at a page of an archive or help file (and at a
  // bookmark); false, or an exception, when no window was opened.
  std::function<bool(QWidget* Sender, const QString& HelpFile, const QString& Page,
                     const QString& Bookmark)>
      ShowHTMLHelp;
  // Opens a form's help: page Page of HelpFile at Bookmark; a help window
  // made by this call takes NoHelpDoc (it does not bookmark the archive's
  // own page). False, or an exception, when no window was opened. Unset,
  // the form's help goes through ShowHTMLHelp.
  std::function<bool(QWidget* Sender, const QString& HelpFile, const QString& Page,
                     const QString& Bookmark, bool NoHelpDoc)>
      ShowDocumentHelp;
  // Shows an HTML text in the single help window; a link clicked there goes
  // to OnLinkClick first (true: taken). The help window of the framework
  // until another is installed.
  using TLinkClick = std::function<bool(const QString& Link)>;
  std::function<void(QWidget* Sender, const QString& Html, const TLinkClick& OnLinkClick)>
      ShowHTMLStringInHelp;
};
THelpServices& HelpServices();

// "HELP" + the program file's name + ".HTA".
QString HelpArchiveName();
// The archive's "helpindex.txt", loaded on first use: the page file of a
// page name, or the name itself when the index has none.
QString HelpIndexLookup(const QString& Name);
// Forgets the loaded index and the last menu (at program end, and for
// tests).
void FinalizeFieldHelp();

// The field, or the nearest of its main fields, that has a help link while
// its document has a help file; none otherwise.
TFormulField* FieldWithHelpLink(TFormulField* Field);

// True when a help window or menu was shown.
bool ShowFieldHelp(QWidget* Window, QWidget* Control, TFormulField* Field,
                   TRTabPomocyEx* RTabPomocyEx);

class THTMLHelpPopupmenu {
 public:
  THTMLHelpPopupmenu(QWidget* Window, QWidget* Control, TFormulField* Field,
                     TRTabPomocyEx* RTabPomocyEx);
  THTMLHelpPopupmenu(const THTMLHelpPopupmenu&) = delete;
  THTMLHelpPopupmenu& operator=(const THTMLHelpPopupmenu&) = delete;
  ~THTMLHelpPopupmenu();

  // An item with caption Tx whose tag is ID (1 legal basis, 2 additional
  // information, 3 the brochure).
  void AddItem(const QString& Tx, int ID);
  // Below the bottom-left corner of the control; at (0, 0) without one.
  void Popup(QWidget* ParentControl);
  void ItemClick(int ID);
  QMenu* Menu() const { return FPopup.get(); }

 private:
  void ShowHtml(const QString& Title, const QString& Html);
  std::unique_ptr<QMenu> FPopup;
  QPointer<QWidget> FSenderwindow;
  QPointer<QWidget> FSenderControl;
  TFormulField* FField;
  TRTabPomocyEx* FRTabPomocyEx;  // the form module's, not owned
};

// The menu shown last; it lives until the next one replaces it.
THTMLHelpPopupmenu* LastHelpPopupmenu();

}  // namespace app
