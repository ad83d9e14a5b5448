#pragma once
// The program's HTML display components: a rich-text label whose links open
// in the browser, a view of one section of an HTML bank that follows links
// between sections with a history, and the single help window over a bank.
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/windows/wizard/html_bank.h"

namespace app {

// One block of HTML (bold, italic, underline, colour) as a label.
class TOrvexHTLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TOrvexHTLabel(const QString& caption = QString(), QWidget* parent = nullptr);
  // Every link clicked, whether it was opened or not.
  std::function<void(TOrvexHTLabel& sender, const QString& link)> OnHyperLinkClick;
  bool IsHyperLink() const { return FIsHyperLink; }

 protected:
  void leaveEvent(QEvent* event) override;
  // Disabled, the text is drawn embossed in one colour, whatever colours
  // its markup gives it.
  void paintEvent(QPaintEvent* event) override;
  // Bold, italic and underline come from the markup only, never from the
  // label's font.
  void changeEvent(QEvent* event) override;

 private:
  void LinkActivated(const QString& link);
  // The label's text as the enabled label draws it, on a clear image.
  QImage TextImage();
  bool FIsHyperLink = false;
  // An unshown copy that draws the text for the embossing: a widget cannot
  // draw itself into an image while it paints.
  std::unique_ptr<QLabel> FTextTwin;
};

class THtmlLabel : public QTextBrowser {
  Q_OBJECT
 public:
  static QString NotAvailableText();

  explicit THtmlLabel(QWidget* parent = nullptr);
  ~THtmlLabel() override;

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& caption);
  QString SectionName() const { return FSectionName; }
  void SetSectionName(const QString& name);
  THTMLBank* HTMLBank() const { return FHTMLBank; }
  void SetHTMLBank(THTMLBank* bank);
  void UpdateCaption();
  void AddToHistory(const QString& section_name);
  void GoBack();
  // The sections left so far, oldest first, with their scroll positions.
  struct THistoryRec {
    QString Section;
    int VertPos = 0;
  };
  const std::vector<THistoryRec>& HistoryList() const { return FHistoryList; }
  int HistoryListIndex() const { return FHistoryListIndex; }
  // True when the link was the label's own (a section, help or back).
  bool LinkClick(const QString& link);

 private:
  QString FCaption;
  QString FSectionName;
  QPointer<THTMLBank> FHTMLBank;
  std::vector<THistoryRec> FHistoryList;
  int FHistoryListIndex = -1;
};

// The "Pomoc ..." window that shows one section of a bank.
class TForm_HTMLWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_HTMLWindow(QWidget* parent = nullptr);
  THtmlLabel* HTMLView = nullptr;
  QWidget* TopPanel = nullptr;
};

// Brings up the single help window (made on first use) on the section.
TForm_HTMLWindow* ShowHTMLBankWindow(THTMLBank* bank, const QString& section_name);
// The help window while it exists.
TForm_HTMLWindow* HTMLBankWindow();

}  // namespace app
