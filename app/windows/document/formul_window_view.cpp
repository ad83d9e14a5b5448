// The document window's view around the page views: the thumbnail strip
// and its side, the tree of the forms of the set, the tab row, and where the
// focus goes when the window is activated.
#include <QApplication>
#include <QSplitter>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/document/data/formul_data.h"
#include "app/document/view/formul_panel.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/layout/units/scaler.h"
#include "app/windows/document/formul_window.h"
#include "shared/polish_text.h"

namespace app {

namespace {

// Thumbnails narrower than this show nothing worth drawing.
constexpr int kIconsMinWidth = 20;

// The page view (or other object) of a node, only compared: the node may
// outlive it for the moment between the view's removal and the tree's
// rebuild.
const QObject* NodeObject(const QTreeWidgetItem* node) {
  return node->data(0, Qt::UserRole).value<QObject*>();
}

// Only while the tree is rebuilt, when every node's view is alive.
TFormulScrollBox* ViewOfNode(const QTreeWidgetItem* node) {
  return qobject_cast<TFormulScrollBox*>(node->data(0, Qt::UserRole).value<QObject*>());
}

int CompareText(const QString& a, const QString& b) {
  return vaxo::AnsiCompareText(a.toStdString(), b.toStdString());
}

// Top-level nodes by caption; the nodes under a main form by form symbol,
// and those of one symbol by caption from the last to the first.
bool TopNodeBefore(const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
  return CompareText(a->text(0), b->text(0)) < 0;
}

bool ChildNodeBefore(const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
  const TFormulScrollBox* va = ViewOfNode(a);
  const TFormulScrollBox* vb = ViewOfNode(b);
  const QString sa =
      va != nullptr && va->FormulData() ? va->FormulData()->ProjectSymbol() : QString();
  const QString sb =
      vb != nullptr && vb->FormulData() ? vb->FormulData()->ProjectSymbol() : QString();
  const int bySymbol = CompareText(sa, sb);
  if (bySymbol != 0) return bySymbol < 0;
  return CompareText(a->text(0), b->text(0)) > 0;
}

}  // namespace

// --- after the window is shown ---------------------------------------------

void TFrame_FormulWindow::AfterShowForm() {
  TApliParams* params = GetApliParams();
  if (params == nullptr) return;
  const auto size = [params](const char* key, int fallback) {
    const int v = params->GetParam(QString::fromLatin1(key)).toInt();
    return v > 0 ? v : fallback;
  };
  OrgIconHeight = size("IconsHeight", p_Icon->height());
  OrgIconWidth = size("IconsWidth", p_Icon->width());
  OrgFormulTreeHeight = size("TreeHeight", p_tree->height());
  params->SetDefault(QStringLiteral("IconsVisible"), true);
  params->SetDefault(QStringLiteral("FieldsHints"), true);
  SetIconsVisible(params->GetParam(QStringLiteral("IconsVisible")).toBool());
  SetIconsToWindow(params->GetParam(QStringLiteral("IconsInForm")).toBool());
  SetIconsPos(params->GetParam(QStringLiteral("IconsPos")).toInt());
  FieldsHints = params->GetParam(QStringLiteral("FieldsHints")).toBool();
}

// --- the thumbnail strip -----------------------------------------------------

void TFrame_FormulWindow::SetIconsPos(int v) {
  FIconsPos = v == 0 ? 1 : std::clamp(v, 1, 4);
  if (FDestroying) return;
  const bool vertical = FIconsPos == 1 || FIconsPos == 3;
  const bool first = FIconsPos == 1 || FIconsPos == 2;
  sp_Icon->setOrientation(vertical ? Qt::Horizontal : Qt::Vertical);
  sp_Icon->insertWidget(first ? 0 : 1, p_Icon);
  sp_Icon->setStretchFactor(sp_Icon->indexOf(p_Icon), 0);
  sp_Icon->setStretchFactor(sp_Icon->indexOf(p_Pages), 1);
  // Thumbnails run along the strip: down a side strip, across one at the
  // top or the bottom.
  if (vertical) {
    IconWindow->PagesArrange = pa_TopToDown;
    IconWindow->Style = fsbs_vert;
    IconWindow->DistancePanels = 15;
  } else {
    IconWindow->PagesArrange = pa_LeftToRight;
    IconWindow->Style = fsbs_Horz;
    IconWindow->DistancePanels = 10;
  }
  if (!p_Icon->isHidden()) {
    QList<int> sizes = sp_Icon->sizes();
    const int total = std::max(1, sizes.value(0) + sizes.value(1));
    const int strip = std::min(vertical ? OrgIconWidth : OrgIconHeight, total / 2);
    sizes = first ? QList<int>{strip, total - strip} : QList<int>{total - strip, strip};
    sp_Icon->setSizes(sizes);
  }
  IconWindow->SetScale(-1);
  IconWindow->UpdatePanelsPosition();
}

bool TFrame_FormulWindow::IconsVisible() const { return !p_Icon->isHidden(); }

void TFrame_FormulWindow::SetIconsVisible(bool v) {
  if (v == IconsVisible()) return;
  if (v) {
    if (OrgIconWidth > 0 && OrgIconHeight > 0) p_Icon->resize(OrgIconWidth, OrgIconHeight);
    p_Icon->show();
    SetIconsPos(FIconsPos);
    ShowCurrentInIcons();
  } else {
    // The strip's size is kept for the next time it is shown.
    if (p_Icon->width() > 0 && p_Icon->height() > 0) {
      OrgIconWidth = p_Icon->width();
      OrgIconHeight = p_Icon->height();
    }
    p_Icon->hide();
    IconWindow->SetFormulData(nullptr);
  }
}

void TFrame_FormulWindow::SetIconsToWindow(bool v) {
  // The strip's own floating window is not part of this window yet: the
  // choice is kept and the strip stays in the document window.
  FIconsToWindow = v;
}

void TFrame_FormulWindow::SetIconFormCaption(const QString& /*Text*/) {
  // Only the strip's own window has a caption; there is none yet.
}

void TFrame_FormulWindow::UpdateIconFormCaption() {
  QWidget* form = window();
  SetIconFormCaption(form != this ? form->windowTitle() : QString());
}

void TFrame_FormulWindow::ShowCurrentInIcons() {
  if (FDestroying || p_Icon->isHidden() || !p_Icon->isVisible() ||
      p_Icon->width() <= kIconsMinWidth) {
    return;
  }
  if (IconWindow->FormulData() != FormulData0) {
    IconWindow->SetFormulData(FormulData0);
    IconWindow->SetAliasLevel(0);
    PostCode(fwm_IconsFit);
  }
  SyncIcons();
}

void TFrame_FormulWindow::SyncIcons() {
  if (IconWindow->FormulData() == nullptr) return;
  for (int i = 0; i < IconWindow->PanelCount(); ++i) {
    TFormulPanel* icon = IconWindow->Panel(i);
    TFormulPanel* page =
        FormulWindow0 != nullptr && FormulWindow0->FormulData() == IconWindow->FormulData()
            ? FormulWindow0->FormulPanelByPage(icon->ActivePage())
            : nullptr;
    icon->SetSelectedRect(page != nullptr ? FormulWindow0->GetVisibleRectLog(page) : TRect{});
  }
}

void TFrame_FormulWindow::IconWindowClick(const QPoint& At) {
  if (FormulWindow0 == nullptr || IconWindow->FormulData() != FormulData0) return;
  // Between two thumbnails the nearer one counts.
  const int half = IconWindow->DistancePanels / 2;
  const bool down = IconWindow->PagesArrange == pa_TopToDown;
  TFormulPanel* icon = IconWindow->FormulPanelByPoint(At, down ? 0 : half, down ? half : 0);
  if (icon == nullptr || icon->Scaler() == nullptr) return;
  TFormulPanel* page = FormulWindow0->FormulPanelByPage(icon->ActivePage());
  if (page == nullptr || page->Scaler() == nullptr) return;
  QPoint p = icon->mapFrom(IconWindow, At);
  p.setX(std::clamp(p.x(), 0, icon->width()));
  p.setY(std::clamp(p.y(), 0, icon->height()));
  icon->Scaler()->PixToLog(p, true);
  // The point is taken a tenth further from the page's centre, so that
  // what lies around it comes into view too.
  const double w = icon->WidthLog();
  const double h = icon->HeightLog();
  p = QPoint(static_cast<int>(std::lround(1.1 * p.x() - (1.1 * w - w) / 2)),
             static_cast<int>(std::lround(1.1 * p.y() - (1.1 * h - h) / 2)));
  page->Scaler()->LogToPix(p, true);
  FormulWindow0->ShowPanelPos(page, p, 1);
  FormulWindow0->setFocus();
  SelectActivePage();
  SyncIcons();
}

// --- the tree of the forms ---------------------------------------------------

void TFrame_FormulWindow::UpdateTree() {
  tree_formul->hide();
  tree_formul->clear();
  struct TNode {
    QTreeWidgetItem* item;
    TFormulScrollBox* view;
  };
  std::vector<TNode> tops;
  std::vector<QTreeWidgetItem*> others;  // tabs that show no form, in tab order
  for (int i = 0; i < TabControl->count(); ++i) {
    QObject* object = TabControl->tabData(i).value<QObject*>();
    auto* view = qobject_cast<TFormulScrollBox*>(object);
    TFormulData* d = view != nullptr ? view->FormulData() : nullptr;
    if (d != nullptr && d->MainDataCount() > 0) continue;
    auto* node = new QTreeWidgetItem({TabControl->tabText(i)});
    node->setData(0, Qt::UserRole, QVariant::fromValue(object));
    if (d == nullptr)
      others.push_back(node);
    else
      tops.push_back({node, view});
  }
  for (int i = 0; i < TabControl->count(); ++i) {
    auto* view = qobject_cast<TFormulScrollBox*>(TabControl->tabData(i).value<QObject*>());
    TFormulData* d = view != nullptr ? view->FormulData() : nullptr;
    if (d == nullptr || d->MainDataCount() == 0) continue;
    for (int m = 0; m < d->MainDataCount(); ++m) {
      const TFormulData* main = d->MainData(m);
      for (const TNode& top : tops) {
        if (main == nullptr || top.view->FormulData() != main) continue;
        auto* node = new QTreeWidgetItem(top.item, {TabControl->tabText(i)});
        node->setData(0, Qt::UserRole, QVariant::fromValue<QObject*>(view));
      }
    }
  }
  std::vector<QTreeWidgetItem*> sorted;
  for (const TNode& top : tops) sorted.push_back(top.item);
  std::stable_sort(sorted.begin(), sorted.end(), TopNodeBefore);
  // Tabs without a form stand above the forms, in their own order.
  sorted.insert(sorted.begin(), others.begin(), others.end());
  for (QTreeWidgetItem* top : sorted) {
    QList<QTreeWidgetItem*> children = top->takeChildren();
    std::stable_sort(children.begin(), children.end(), ChildNodeBefore);
    top->addChildren(children);
    tree_formul->addTopLevelItem(top);
  }
  tree_formul->expandAll();
  SelectTree(FormulWindow0);
  tree_formul->show();
  p_tree->show();
  if (OrgFormulTreeHeight > 0) {
    const QList<int> sizes = Splitter2->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total > OrgFormulTreeHeight)
      Splitter2->setSizes({total - OrgFormulTreeHeight, OrgFormulTreeHeight});
  }
}

void TFrame_FormulWindow::SelectTree(TFormulScrollBox* View) {
  if (View == nullptr) return;
  QTreeWidgetItem* current = tree_formul->currentItem();
  if (current != nullptr && NodeObject(current) == View) return;
  for (QTreeWidgetItemIterator it(tree_formul); *it != nullptr; ++it) {
    if (NodeObject(*it) != View) continue;
    tree_formul->setCurrentItem(*it);
    return;
  }
}

void TFrame_FormulWindow::DropTreeNodes(const QObject* View) {
  std::vector<QTreeWidgetItem*> gone;
  for (QTreeWidgetItemIterator it(tree_formul); *it != nullptr; ++it)
    if (NodeObject(*it) == View) gone.push_back(*it);
  // The nodes under a dropped node go with it.
  for (auto g = gone.rbegin(); g != gone.rend(); ++g) {
    bool underGone = false;
    for (QTreeWidgetItem* p = (*g)->parent(); p != nullptr; p = p->parent())
      underGone = underGone || std::find(gone.begin(), gone.end(), p) != gone.end();
    if (!underGone) delete *g;
  }
}

void TFrame_FormulWindow::TreeNodeClicked(QTreeWidgetItem* node) {
  if (node == nullptr) return;
  const QObject* object = NodeObject(node);
  for (int i = 0; i < TabControl->count(); ++i)
    if (TabControl->tabData(i).value<QObject*>() == object) {
      SelectTab(i);
      return;
    }
}

// --- the tab row --------------------------------------------------------------

void TFrame_FormulWindow::UpdateTabControlVisible() {
  const int count = TabControl->count();
  bool show = false;
  if (FTabsVisible && count > 1) {
    show = true;
  } else if (FTabsVisible && count == 1) {
    auto* view = qobject_cast<TFormulScrollBox*>(TabControl->tabData(0).value<QObject*>());
    show = view == nullptr || view->FormulData() == nullptr;
  }
  TabControl->setVisible(show);
}

// --- activation ------------------------------------------------------------------

void TFrame_FormulWindow::Activated() {
  try {
    if (FormulWindow0 != nullptr && FormulEditManager0 != nullptr &&
        FormulEditManager0->Editor() != nullptr) {
      if (FormulEditManager0->IsEdit())
        FormulEditManager0->SetFocus();
      else
        FormulWindow0->setFocus();
      return;
    }
    if (FormulWindow0 == nullptr || !FormulWindow0->isVisible()) return;
    QWidget* form = window();
    if (form->focusWidget() == FormulWindow0 && QApplication::focusWidget() != FormulWindow0)
      setFocus();
    FormulWindow0->setFocus();
  } catch (...) {
    // Where the focus could not go, it stays where it was.
  }
}

}  // namespace app
