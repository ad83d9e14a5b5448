// The captions of the forms of the set and the status line, the order of
// the tabs (each main form followed by its attachments), and the captions a
// user gave a form, kept in its text as "UC=" and "USC=".
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/lists/error_list.h"
#include "app/document/lists/formul_data_list.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

const QString kUserCaption = QStringLiteral("UserCaption");
const QString kShortUserCaption = QStringLiteral("ShortUserCaption");

TFormulData* FormOfTab(const QTabBar* tabs, int index) {
  auto* view = qobject_cast<TFormulScrollBox*>(tabs->tabData(index).value<QObject*>());
  return view != nullptr ? view->FormulData() : nullptr;
}

// Equal texts (letter case ignored) are numbered "[1] ", "[2] " ... in the
// order of the forms; a text that occurs once stays as it is.
QStringList NumberEqualTexts(const QStringList& texts) {
  std::vector<int> order(static_cast<std::size_t>(texts.size()));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return QString::compare(texts[a], texts[b], Qt::CaseInsensitive) < 0;
  });
  QStringList result = texts;
  for (std::size_t run = 0; run < order.size();) {
    std::size_t end = run + 1;
    while (end < order.size() &&
           QString::compare(texts[order[run]], texts[order[end]], Qt::CaseInsensitive) == 0)
      ++end;
    if (end - run > 1)
      for (std::size_t k = run; k < end; ++k)
        result[order[k]] =
            u'[' + QString::number(k - run + 1) + QStringLiteral("] ") + texts[order[k]];
    run = end;
  }
  return result;
}

}  // namespace

void TFrame_FormulWindow::AttachCaptionParams(TFormulData& Data) {
  Data.SetOnLoadParam([](TFormulData& d, QString& key, QString& value) {
    if (key == QLatin1String("UC"))
      d.SetClipboard(kUserCaption, value);
    else if (key == QLatin1String("USC"))
      d.SetClipboard(kShortUserCaption, value);
  });
  Data.SetOnSaveParams([](TFormulData& d, QStringList& params) {
    const QString caption = d.GetClipboard(kUserCaption).toString();
    const QString shortCaption = d.GetClipboard(kShortUserCaption).toString();
    if (!caption.isEmpty()) params.append(QStringLiteral("UC=") + caption);
    if (!shortCaption.isEmpty()) params.append(QStringLiteral("USC=") + shortCaption);
  });
}

void TFrame_FormulWindow::UpdateStatus(bool Numbered) {
  std::vector<TFormulData*> forms;
  for (int i = 0; i < FFormulDataList->Count(); ++i)
    if (TFormulData* d = FFormulDataList->GetFormulData(i); d != nullptr) forms.push_back(d);
  for (TFormulData* d : forms) {
    d->SetUserCaption(d->GetClipboard(kUserCaption).toString());
    d->SetUserShortCaption(d->GetClipboard(kShortUserCaption).toString());
  }
  for (TFormulData* d : forms)
    if (TPITFormulCalc* fc = FormulCalcOf(d)) {
      const QString caption = fc->GetDefCaption();
      if (!caption.isEmpty()) d->SetUserCaption(caption);
    }
  // The main forms (and the forms that have attachments) are numbered
  // first, so that the attachments' captions, which name their main forms,
  // are told apart by them.
  const auto numberPass = [&](const std::vector<TFormulData*>& pass) {
    QStringList shortCaptions;
    for (TFormulData* d : pass) shortCaptions.append(d->GetShortCaption(true));
    if (Numbered) shortCaptions = NumberEqualTexts(shortCaptions);
    for (std::size_t i = 0; i < pass.size(); ++i)
      pass[i]->SetUserShortCaption(shortCaptions[static_cast<qsizetype>(i)]);
    QStringList captions;
    for (TFormulData* d : pass) captions.append(d->GetCaption(true));
    if (Numbered) captions = NumberEqualTexts(captions);
    for (std::size_t i = 0; i < pass.size(); ++i)
      pass[i]->SetUserCaption(captions[static_cast<qsizetype>(i)]);
  };
  std::vector<TFormulData*> mains;
  for (TFormulData* d : forms)
    if (d->MainDataCount() == 0 || d->SubDataCount() > 0) mains.push_back(d);
  numberPass(mains);
  numberPass(forms);
  UpdateStatusLine();
}

void TFrame_FormulWindow::UpdateStatusLine() {
  if (FormulData0 == nullptr) {
    StatusBar->clearMessage();
    return;
  }
  QString text = FormulData0->GetCaption(true);
  if (FormulData0->MainDataCount() > 0) {
    QStringList mains;
    for (int i = 0; i < FormulData0->MainDataCount(); ++i)
      if (const TFormulData* m = FormulData0->MainData(i)) mains.append(m->GetCaption(true));
    text += QStringLiteral(" do: ") + mains.join(QStringLiteral(", "));
  }
  StatusBar->showMessage(text);
}

void TFrame_FormulWindow::SortTabs() {
  // Walking the tabs and moving one attachment at a time can leave two
  // attachments of one form in the wrong order (one moved behind a place
  // the other takes later): the order is built whole instead, each main
  // form followed by its attachments in the order of its alias table (an
  // alias the table does not name last), the rest keeping their tab order.
  const int count = TabControl->count();
  std::vector<int> order;
  std::vector<bool> placed(static_cast<std::size_t>(count), false);
  const auto tabOf = [&](const TFormulData* d) {
    for (int t = 0; t < count; ++t)
      if (FormOfTab(TabControl, t) == d) return t;
    return -1;
  };
  std::function<void(int)> place = [&](int tab) {
    if (placed[static_cast<std::size_t>(tab)]) return;
    placed[static_cast<std::size_t>(tab)] = true;
    order.push_back(tab);
    TFormulData* main = FormOfTab(TabControl, tab);
    if (main == nullptr || main->SubDataCount() == 0) return;
    std::vector<std::pair<int, int>> subs;  // place in the alias table, tab
    for (int t = 0; t < count; ++t) {
      TFormulData* sub = FormOfTab(TabControl, t);
      if (sub == nullptr || sub == main || sub->IndexOfMainData(main) < 0) continue;
      const int seq = main->Aliases().SeqAlias(sub->AliasSymbol());
      subs.emplace_back(seq > 0 ? seq : std::numeric_limits<int>::max(), t);
    }
    std::stable_sort(subs.begin(), subs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& sub : subs) place(sub.second);
  };
  for (int t = 0; t < count; ++t) {
    const TFormulData* d = FormOfTab(TabControl, t);
    bool mainShown = false;
    for (int m = 0; d != nullptr && m < d->MainDataCount() && !mainShown; ++m)
      mainShown = d->MainData(m) != d && tabOf(d->MainData(m)) >= 0;
    if (!mainShown) place(t);
  }
  for (int t = 0; t < count; ++t) place(t);
  const QSignalBlocker block(TabControl);
  std::vector<QObject*> objects;
  for (int tab : order) objects.push_back(TabControl->tabData(tab).value<QObject*>());
  for (int to = 0; to < count; ++to) {
    int from = to;
    while (from < count && TabControl->tabData(from).value<QObject*>() != objects[std::size_t(to)])
      ++from;
    if (from != to && from < count) TabControl->moveTab(from, to);
  }
}

}  // namespace app
