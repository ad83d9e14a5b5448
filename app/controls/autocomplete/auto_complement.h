#pragma once
// Auto-complete of typed texts: while the user types into a field linked to
// a dictionary, a list under the field offers the remembered texts that
// begin with what was typed, and the best one is completed inline with the
// added part selected. Texts entered are remembered when long enough.
#include <QListWidget>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

namespace app {

// The list window: remembered texts in Polish alphabetical order, each
// carrying the index of its text in the dictionary.
class TFrmAutoC : public QWidget {
  Q_OBJECT
 public:
  TFrmAutoC();
  QListWidget* Lista;
  QMenu* PopupMenu;
  QAction* Edytuj;
  QAction* Usun;
};

class TAutoComplement : public QObject {
  Q_OBJECT
 public:
  explicit TAutoComplement(QObject* AOwner = nullptr);
  ~TAutoComplement() override;

  QString Key() const { return FKey; }
  // A switched-off link symbol gives no dictionary.
  void SetKey(const QString& linkSymbol);
  QWidget* Control() const { return FWinControl; }
  // A QPlainTextEdit or QLineEdit.
  void SetControl(QWidget* control);
  bool OneText() const { return FOneText; }
  void SetOneText(bool value) { FOneText = value; }
  bool Enable() const { return FEnable; }
  void SetEnable(bool value) { FEnable = value; }
  bool GetEnable() const;
  QPoint PositionRel() const { return FPositionRel; }
  void SetPositionRel(const QPoint& value);
  int LastUse() const { return FLastUse; }
  void SetLastUse(int value);
  const QStringList& Words() const { return ListaPodpowiedzi; }

  // Remembers S (replacing a text equal but for letter case); its index.
  int Add(const QString& S);
  void Update() { LoadWords(); }
  void UpdateControl();
  void Close();
  bool ListShown() const;
  TFrmAutoC* ListWindow() const { return FrmAutoC; }
  // Remembers the control's text when the settings ask for it.
  void RememberText(const QString& text);
  // Refilters the list now (what a typed character queues).
  void Filter();
  // Esc, Enter, Up and Down while the list is shown; true when used.
  bool HandleListKey(int key);
  // The list entry at `row` becomes the control's text.
  void ListClick(int row);
  // The popup menu's "Usuń" and "Edytuj" on the selected entry.
  void DeleteSelected();
  void EditSelected();

  static bool IsMultiline(QWidget* control);
  static QString RemoveCRLF(const QString& S);

 signals:
  void Shown();
  void Hidden();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  void LoadWords();
  void Connect();
  void Disconnect();
  int WordStart(int n) const;
  void SetControlText(const QString& text, bool selectAdded);
  void AcceptItem();
  void Refresh();
  void QueueFilter();

  QStringList ListaPodpowiedzi;
  QPointer<QWidget> FWinControl;
  QString FKey;
  int FCPosition = 1;
  bool FOneText = false;
  bool FEnable = true;
  QPoint FPositionRel;
  int FLastUse = -1;
  bool CharMessage = false;
  // A refiltering is queued: keys typed before it runs share it.
  bool FilterPending = false;
  TFrmAutoC* FrmAutoC = nullptr;
  QString OrgText;
};

}  // namespace app
