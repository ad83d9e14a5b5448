// The document window's view around the page views: the thumbnail strip
// and its side, the tree of the forms of the set, the tab row, and where the
// focus goes when the window is activated.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMap>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/controls/menus/menu_accelerators.h"
#include "app/controls/toolbars/control_bar.h"
#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/view/formul_panel.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/layout/units/scaler.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/formul_window_update.h"
#include "shared/polish_text.h"

namespace app {

namespace {

// Thumbnails narrower than this show nothing worth drawing.
constexpr int kIconsMinWidth = 20;

// The page view (or other object) of a node, only compared: the node may
// outlive it for the moment between the view's removal and the tree's
// rebuild.
const QObject* NodeObject(const QTreeWidgetItem* node) {
  // The nodes keep the pointer as a plain QObject*, so reading it back copies an address and never
  // touches the object. That is why a stale node can still be compared.
  return node->data(0, Qt::UserRole).value<QObject*>();
}

// Only while the tree is rebuilt, when every node's view is alive.
TFormulScrollBox* ViewOfNode(const QTreeWidgetItem* node) {
  // The cast reads the object's type information, so unlike NodeObject it needs a live object. A
  // node of a tab that shows something other than a page view gives null.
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
  // Views without a form count as having an empty symbol. With equal symbols the caption test is
  // reversed, so of two nodes whose captions differ only in a final 1 and 2, the one with 2 comes
  // first.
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

// The strip's own tool window; closing it for any reason docks the strip.
class TIconForm : public QWidget {
 public:
  // As a Qt::Tool child of the frame the window belongs to its owner and is destroyed with it.
  explicit TIconForm(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("IconForm"));
  }
  std::function<void()> OnClose;

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The callback comes last because IconFormClosed takes the strip out of this window and
    // schedules the window's deletion. The object itself stays alive until the event has been
    // handled.
    QWidget::closeEvent(event);
    if (OnClose) OnClose();
  }
};

// "FL=" left ",FT=" top ",FW=" width ",FH=" height.
QRect ReadIconsForm(const QString& text) {
  // The text "FL=10,FT=20,FW=150,FH=400" gives a 150 x 400 rectangle at (10, 20). Items without a
  // name before "=" are skipped, a repeated key keeps its last value, and a missing or unreadable
  // number becomes 0. Empty text therefore gives zero width and height, which SetIconsToWindow
  // takes as nothing kept.
  QMap<QString, int> v;
  for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
    const qsizetype eq = item.indexOf(u'=');
    if (eq > 0) v.insert(item.left(eq).trimmed(), item.mid(eq + 1).trimmed().toInt());
  }
  return QRect(v.value(QStringLiteral("FL")), v.value(QStringLiteral("FT")),
               v.value(QStringLiteral("FW")), v.value(QStringLiteral("FH")));
}

void StoreParam(const char* key, const QVariant& value) {
  if (TApliParams* params = GetApliParams()) params->SetParam(QString::fromLatin1(key), value);
}

}  // namespace

// --- after the window is shown ---------------------------------------------

void TFrame_FormulWindow::AfterShowForm() {
  TApliParams* params = GetApliParams();
  if (params == nullptr) return;
  // A setting that is missing, unreadable, zero or negative falls back to the size the widget has
  // now.
  const auto size = [params](const char* key, int fallback) {
    const int v = params->GetParam(QString::fromLatin1(key)).toInt();
    return v > 0 ? v : fallback;
  };
  // These sizes are read before the setters below, because SetIconsVisible resizes the strip to
  // them and SetIconsPos divides the splitter by them.
  OrgIconHeight = size("IconsHeight", p_Icon->height());
  OrgIconWidth = size("IconsWidth", p_Icon->width());
  OrgFormulTreeHeight = size("TreeHeight", p_tree->height());
  params->SetDefault(QStringLiteral("IconsVisible"), true);
  params->SetDefault(QStringLiteral("FieldsHints"), true);
  // SetIconsPos comes after the other two strip setters: by then it is settled whether the strip
  // is shown and whether it is docked, and it arranges the strip for the side from the settings.
  // The calls before it still work with the side held until then.
  SetIconsVisible(params->GetParam(QStringLiteral("IconsVisible")).toBool());
  SetIconsToWindow(params->GetParam(QStringLiteral("IconsInForm")).toBool());
  SetIconsPos(params->GetParam(QStringLiteral("IconsPos")).toInt());
  SetFieldsHints(params->GetParam(QStringLiteral("FieldsHints")).toBool());
}

// --- the thumbnail strip -----------------------------------------------------

void TFrame_FormulWindow::SetIconsPos(int v) {
  // Sides are 1 left, 2 top, 3 right, 4 bottom. A missing setting reads as 0 and becomes 1; values
  // outside the range go to the nearest end, so 7 becomes 4.
  FIconsPos = v == 0 ? 1 : std::clamp(v, 1, 4);
  if (FDestroying) return;
  const bool vertical = FIconsPos == 1 || FIconsPos == 3;
  const bool first = FIconsPos == 1 || FIconsPos == 2;
  if (FIconForm == nullptr) {
    // The splitter's orientation is the direction in which its children stand side by side, so a
    // vertical strip needs a horizontal splitter.
    sp_Icon->setOrientation(vertical ? Qt::Horizontal : Qt::Vertical);
    // insertWidget moves the strip if the splitter already holds it. The stretch factors are then
    // set by looked-up index, since the move changes the indexes; with 0 and 1 the pages take the
    // room gained when the window grows.
    sp_Icon->insertWidget(first ? 0 : 1, p_Icon);
    sp_Icon->setStretchFactor(sp_Icon->indexOf(p_Icon), 0);
    sp_Icon->setStretchFactor(sp_Icon->indexOf(p_Pages), 1);
  } else {
    // The strip's own window takes the strip's orientation.
    const QSize size = FIconForm->size();
    // Only a window whose shape contradicts the new direction is turned: 120 x 400 becomes 400 x
    // 120 for a horizontal strip, while a square one is left alone.
    if ((vertical && size.width() > size.height()) || (!vertical && size.height() > size.width()))
      FIconForm->resize(size.height(), size.width());
  }
  // The items are found by caption, with the accelerator mark taken off first. They are not an
  // exclusive group, so this loop unchecks the other sides, and it checks the current one again
  // when the user clicks it a second time and Qt has just unchecked it.
  for (const auto& [caption, pos] : {std::pair{"Z lewej", 1}, std::pair{"U góry", 2},
                                     std::pair{"Z prawej", 3}, std::pair{"U dołu", 4}})
    for (QAction* a : FIconsMenu != nullptr ? FIconsMenu->actions() : QList<QAction*>())
      if (WithoutAccelerator(a->text()) == QString::fromUtf8(caption))
        a->setChecked(pos == FIconsPos);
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
  // Only a docked, shown strip has a share of the splitter to set. The strip never gets more than
  // half: with 1000 pixels in all and a kept width of 150 the left side gives {150, 850}, with 200
  // pixels in all it gives {100, 100}.
  if (!p_Icon->isHidden() && FIconForm == nullptr) {
    QList<int> sizes = sp_Icon->sizes();
    const int total = std::max(1, sizes.value(0) + sizes.value(1));
    const int strip = std::min(vertical ? OrgIconWidth : OrgIconHeight, total / 2);
    sizes = first ? QList<int>{strip, total - strip} : QList<int>{total - strip, strip};
    sp_Icon->setSizes(sizes);
  }
  // Scale and positions are worked out last, since they follow from the arrangement, distance and
  // strip size set above.
  IconWindow->SetScale(-1);
  IconWindow->UpdatePanelsPosition();
}

// isHidden tells whether the strip itself was hidden, not whether it is on screen, so the answer
// stays true while the window around it is minimized.
bool TFrame_FormulWindow::IconsVisible() const { return !p_Icon->isHidden(); }

void TFrame_FormulWindow::SetIconsVisible(bool v) {
  if (FIconsButton != nullptr) FIconsButton->setChecked(v);
  // With no change of state only the button and the strip's own window are brought into line.
  // StoreIconsSize uses this by passing the current state.
  if (v == IconsVisible()) {
    if (FIconForm != nullptr) FIconForm->setVisible(v);
    return;
  }
  if (v) {
    if (OrgIconWidth > 0 && OrgIconHeight > 0) p_Icon->resize(OrgIconWidth, OrgIconHeight);
    p_Icon->show();
    // The strip must be shown before this call, because SetIconsPos sets the splitter sizes only
    // for a strip that is not hidden.
    SetIconsPos(FIconsPos);
    if (FIconForm != nullptr) FIconForm->show();
    // This follows the showing of the strip's own window, as ShowCurrentInIcons does nothing while
    // the strip is not really on screen.
    ShowCurrentInIcons();
  } else {
    // The strip's size is kept for the next time it is shown.
    if (p_Icon->width() > 0 && p_Icon->height() > 0) {
      OrgIconWidth = p_Icon->width();
      OrgIconHeight = p_Icon->height();
    }
    p_Icon->hide();
    if (FIconForm != nullptr) FIconForm->hide();
    // A hidden strip holds no form, so SyncIcons returns at once; ShowCurrentInIcons hands the
    // form back when the strip is shown again.
    IconWindow->SetFormulData(nullptr);
  }
}

void TFrame_FormulWindow::SetIconsToWindow(bool v) {
  if (v == FIconsToWindow) return;
  FIconsToWindow = v;
  if (!v) {
    // Closing the window does the docking: its close event calls IconFormClosed, the same path as
    // when the user closes it. Nothing more is needed here.
    if (FIconForm != nullptr) FIconForm->close();
    return;
  }
  auto* form = new TIconForm(this);
  form->OnClose = [this] { IconFormClosed(); };
  // The member is set before SetIconsPos runs below, which then treats the strip as floating and
  // leaves the splitter alone.
  FIconForm = form;
  // The limits of the docked strip are kept for IconFormClosed to restore. In its own window the
  // strip has to fill whatever size the user gives it, so they are lifted.
  OrgIconMaxWidth = p_Icon->maximumWidth();
  OrgIconMaxHeight = p_Icon->maximumHeight();
  p_Icon->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  TApliParams* params = GetApliParams();
  const QRect kept = ReadIconsForm(
      params != nullptr ? params->GetParam(QStringLiteral("IconsForm")).toString() : QString());
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  // Adding the strip to the layout takes it out of the splitter and makes it a child of this
  // window.
  layout->addWidget(p_Icon);
  // Without a kept geometry the window takes the docked size, but at least 120 x 200: a strip of
  // 90 x 500 opens as 120 x 500.
  if (kept.width() != 0 && kept.height() != 0)
    form->setGeometry(kept);
  else
    form->resize(std::max(OrgIconWidth, 120), std::max(OrgIconHeight, 200));
  UpdateIconFormCaption();
  SetIconsPos(FIconsPos);
  if (IconsVisible()) {
    form->show();
    form->activateWindow();
  }
}

void TFrame_FormulWindow::IconFormClosed() {
  QWidget* form = FIconForm;
  // The member is cleared further down, so a second close event finds nothing to do.
  if (form == nullptr) return;
  const QRect g = form->geometry();
  if (TApliParams* params = GetApliParams())
    params->SetParam(QStringLiteral("IconsForm"), QStringLiteral("FL=%1,FT=%2,FW=%3,FH=%4")
                                                      .arg(g.left())
                                                      .arg(g.top())
                                                      .arg(g.width())
                                                      .arg(g.height()));
  p_Icon->setMaximumSize(OrgIconMaxWidth, OrgIconMaxHeight);
  // The state is read before the move, because Qt hides a widget when its parent changes; it is
  // put back afterwards.
  const bool shown = !p_Icon->isHidden();
  sp_Icon->insertWidget(FIconsPos == 1 || FIconsPos == 2 ? 0 : 1, p_Icon);
  p_Icon->setVisible(shown);
  // This must be cleared before SetIconsPos below, which otherwise would go on treating the strip
  // as floating and not set up the splitter.
  FIconForm = nullptr;
  FIconsToWindow = false;
  // The call comes from inside this window's own close event, so deletion has to wait. The strip
  // has already moved back to the splitter; left as a child it would be destroyed with the window.
  form->deleteLater();
  // When the frame is going away the geometry has been stored, but "IconsInForm" keeps its value,
  // so the next start can open the strip in its own window again.
  if (FDestroying) return;
  SetIconsPos(FIconsPos);
  StoreParam("IconsInForm", false);
}

void TFrame_FormulWindow::SetIconFormCaption(const QString& Text) {
  if (FIconForm == nullptr) return;
  FIconForm->setWindowTitle(Text.isEmpty() ? QStringLiteral("Miniaturki")
                                           : QStringLiteral("Miniaturki - ") + Text);
}

void TFrame_FormulWindow::UpdateIconFormCaption() {
  QWidget* form = window();
  // A frame that is a top-level window itself passes an empty text, which gives the plain title
  // without a dash.
  SetIconFormCaption(form != this ? form->windowTitle() : QString());
}

void TFrame_FormulWindow::ShowCurrentInIcons() {
  if (FDestroying || p_Icon->isHidden() || !p_Icon->isVisible() ||
      p_Icon->width() <= kIconsMinWidth) {
    return;
  }
  // The form is handed over only when it differs from the one in the strip; the marked rectangles
  // are refreshed below in either case.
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
    // A thumbnail is matched to the main view's panel by page. If the main view shows another form
    // or has no panel for that page, the empty rectangle clears the mark. The visible part is
    // given in logical units because the two views have different scales.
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
  // The tolerance applies only along the strip: with a distance of 15 a point up to 7 pixels above
  // or below a thumbnail still counts, in a horizontal strip with 10 up to 5 pixels left or right.
  TFormulPanel* icon = IconWindow->FormulPanelByPoint(At, down ? 0 : half, down ? half : 0);
  if (icon == nullptr || icon->Scaler() == nullptr) return;
  TFormulPanel* page = FormulWindow0->FormulPanelByPage(icon->ActivePage());
  if (page == nullptr || page->Scaler() == nullptr) return;
  QPoint p = icon->mapFrom(IconWindow, At);
  // A point accepted by the tolerance may lie outside the thumbnail, so it is brought to the
  // nearest edge before conversion.
  p.setX(std::clamp(p.x(), 0, icon->width()));
  p.setY(std::clamp(p.y(), 0, icon->height()));
  // The point goes from thumbnail pixels to logical units and later to pixels of the page, each
  // scaler changing it in place.
  icon->Scaler()->PixToLog(p, true);
  // The point is taken a tenth further from the page's centre, so that
  // what lies around it comes into view too.
  const double w = icon->WidthLog();
  const double h = icon->HeightLog();
  // The formula is 1.1 * p - 0.05 * w, which leaves the centre where it is. For a width of 1000,
  // 500 stays 500, 1000 becomes 1050 and 0 becomes -50, so the result may lie up to a twentieth
  // outside the page.
  p = QPoint(static_cast<int>(std::lround(1.1 * p.x() - (1.1 * w - w) / 2)),
             static_cast<int>(std::lround(1.1 * p.y() - (1.1 * h - h) / 2)));
  page->Scaler()->LogToPix(p, true);
  FormulWindow0->ShowPanelPos(page, p, 1);
  FormulWindow0->setFocus();
  SelectActivePage();
  // The main view has just moved, so the marked rectangles are worked out anew.
  SyncIcons();
}

// --- the tree of the forms ---------------------------------------------------

void TFrame_FormulWindow::UpdateTree() {
  tree_formul->hide();
  // This deletes every node, so the selection is lost too and SelectTree has to restore it at the
  // end.
  tree_formul->clear();
  struct TNode {
    QTreeWidgetItem* item;
    TFormulScrollBox* view;
  };
  std::vector<TNode> tops;
  std::vector<QTreeWidgetItem*> others;  // tabs that show no form, in tab order
  // The first pass makes the top-level nodes and skips forms that have main forms. Those wait for
  // a second pass, since a main form's tab may stand after the tab of the form that belongs to it.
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
    // A form with several main forms gets a node under each one open in a tab, so one view can
    // have several nodes. If none of its main forms is open it gets no node at all.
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
  // The sort is stable, so forms with equal captions keep the order of their tabs.
  std::stable_sort(sorted.begin(), sorted.end(), TopNodeBefore);
  // Tabs without a form stand above the forms, in their own order.
  sorted.insert(sorted.begin(), others.begin(), others.end());
  for (QTreeWidgetItem* top : sorted) {
    // The children are taken out, sorted and put back before the node joins the tree.
    // ChildNodeBefore looks into the views, which holds here because each pointer has just been
    // read from a tab.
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
    // With 600 pixels in all and a kept height of 200 the sizes become {400, 200}. If the room is
    // not greater than the kept height, as before the first layout, the splitter stays as it is.
    if (total > OrgFormulTreeHeight)
      Splitter2->setSizes({total - OrgFormulTreeHeight, OrgFormulTreeHeight});
  }
}

void TFrame_FormulWindow::SelectTree(TFormulScrollBox* View) {
  if (View == nullptr) return;
  QTreeWidgetItem* current = tree_formul->currentItem();
  // A view may have nodes under several main forms. If the current node is one of them it is kept;
  // otherwise the selection would jump to the first.
  if (current != nullptr && NodeObject(current) == View) return;
  for (QTreeWidgetItemIterator it(tree_formul); *it != nullptr; ++it) {
    if (NodeObject(*it) != View) continue;
    tree_formul->setCurrentItem(*it);
    return;
  }
}

void TFrame_FormulWindow::DropTreeNodes(const QObject* View) {
  // The view may be partly destroyed by now, so its address is only compared.
  std::vector<QTreeWidgetItem*> gone;
  for (QTreeWidgetItemIterator it(tree_formul); *it != nullptr; ++it)
    if (NodeObject(*it) == View) gone.push_back(*it);
  // The nodes under a dropped node go with it.
  for (auto g = gone.rbegin(); g != gone.rend(); ++g) {
    // The list runs from parents to children, so going backwards looks at a child while its
    // ancestors still exist. A node with a dropped ancestor is left to that ancestor's destructor;
    // deleting it here as well would free it twice.
    bool underGone = false;
    for (QTreeWidgetItem* p = (*g)->parent(); p != nullptr; p = p->parent())
      underGone = underGone || std::find(gone.begin(), gone.end(), p) != gone.end();
    if (!underGone) delete *g;
  }
}

void TFrame_FormulWindow::TreeNodeClicked(QTreeWidgetItem* node) {
  if (node == nullptr) return;
  // The node's pointer is only compared with those of the tabs, so a node whose tab has gone
  // simply does nothing.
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
    // A single tab is shown only when it holds no form. With no tabs, or with FTabsVisible off,
    // the row is hidden.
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
    // The window's focusWidget is the child it remembers, which may be the page view while the
    // keyboard is elsewhere. Focus then goes through the frame first, so that the next call is a
    // real change for the window.
    if (form->focusWidget() == FormulWindow0 && QApplication::focusWidget() != FormulWindow0)
      setFocus();
    FormulWindow0->setFocus();
  } catch (...) {
    // Where the focus could not go, it stays where it was.
  }
}

// --- the view's commands --------------------------------------------------------

void TFrame_FormulWindow::BuildViewCommands(QMenu* view) {
  // The strip: its sub-menu in the view menu, its button and pop-up menu.
  FIconsMenu = view->addMenu(QStringLiteral("Miniaturki"));
  FIconsMenu->menuAction()->setObjectName(QStringLiteral("Miniaturki"));
  QAction* visible = FIconsMenu->addAction(QStringLiteral("Widoczne"));
  visible->setCheckable(true);
  // The triggered signal comes from the user's choice, not from setChecked, so updating the check
  // marks in code stores nothing and starts no loop.
  connect(visible, &QAction::triggered, this, [this](bool on) {
    SetIconsVisible(on);
    StoreParam("IconsVisible", on);
  });
  FIconsMenu->addSeparator();
  const std::pair<const char*, int> sides[] = {
      {"Z lewej", 1}, {"U góry", 2}, {"Z prawej", 3}, {"U dołu", 4}};
  for (const auto& [caption, pos] : sides) {
    QAction* a = FIconsMenu->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, pos = pos] {
      SetIconsPos(pos);
      // What is stored is the member, as SetIconsPos has limited it to 1 to 4.
      StoreParam("IconsPos", FIconsPos);
    });
  }
  FIconsMenu->addSeparator();
  QAction* separate = FIconsMenu->addAction(QStringLiteral("W osobnym oknie"));
  separate->setCheckable(true);
  connect(separate, &QAction::triggered, this, [this](bool on) {
    // The strip is shown first, since SetIconsToWindow opens the new window only for a strip that
    // is not hidden.
    if (on) SetIconsVisible(true);
    SetIconsToWindow(on);
    StoreParam("IconsInForm", on);
  });
  // The strip can also be changed by its button, its pop-up menu or by closing its window, so both
  // marks are read afresh at each opening.
  connect(FIconsMenu, &QMenu::aboutToShow, this, [this, visible, separate] {
    visible->setChecked(IconsVisible());
    separate->setChecked(FIconsToWindow);
  });

  // The scale and page tool bars as small windows of their own.
  for (const auto& [caption, bar] :
       {std::pair{"Skala", "Skala"}, std::pair{"Pokaż stronę", "Strona"}}) {
    QAction* a = AddItem(view, QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, [this, bar = bar] {
      if (auto* w = ControlBar->findChild<QToolBar*>(QString::fromUtf8(bar)))
        FControlBarManager->OpenForm(w);
    });
  }
  QAction* columns =
      AddItem(view, QStringLiteral("Dwie kolumny"), &TFrame_FormulWindow::menu_TwoColumnsClick);
  columns->setCheckable(true);
  columns->setChecked(FColCount > 1);
  QAction* hints = AddItem(view, QStringLiteral("Opisy pól"));
  hints->setCheckable(true);
  hints->setChecked(FFieldsHints);
  connect(hints, &QAction::triggered, this, [this](bool on) { SetFieldsHints(on); });

  // The strip's and the columns' buttons, and the page buttons around the
  // page box.
  if (auto* buttons = ControlBar->findChild<QToolBar*>(QStringLiteral("Przyciski"))) {
    FIconsButton = new QToolButton(buttons);
    FIconsButton->setObjectName(QStringLiteral("btn_Icons"));
    FIconsButton->setText(QStringLiteral("Miniaturki"));
    FIconsButton->setToolTip(QStringLiteral("Wyświetla lub chowa widok miniaturek"));
    FIconsButton->setCheckable(true);
    FIconsButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* popup = new QMenu(FIconsButton);
    connect(popup, &QMenu::aboutToShow, this, [this, popup] { FillIconsPopup(popup); });
    FIconsButton->setMenu(popup);
    connect(FIconsButton, &QToolButton::clicked, this, [this] {
      // A checkable button has already flipped its own mark when clicked arrives, so the new state
      // is derived from the strip, and SetIconsVisible sets the mark to match.
      SetIconsVisible(!IconsVisible());
      PostCode(fwm_ButtonStates);
      StoreParam("IconsVisible", IconsVisible());
    });
    buttons->addWidget(FIconsButton);
    FColumnsButton = new QToolButton(buttons);
    FColumnsButton->setObjectName(QStringLiteral("btn_Columns"));
    FColumnsButton->setText(QStringLiteral("1 / 2"));
    FColumnsButton->setToolTip(QStringLiteral("Przełącza wyświetlanie 1 / 2 kolumny"));
    FColumnsButton->setCheckable(true);
    connect(FColumnsButton, &QToolButton::clicked, this, [this, columns] {
      // setChecked does not emit triggered, so the command is called by hand, with the menu item
      // already in its new state as after a click in the menu.
      columns->setChecked(!columns->isChecked());
      menu_TwoColumnsClick();
      PostCode(fwm_ButtonStates);
    });
    buttons->addWidget(FColumnsButton);
    buttons->adjustSize();
  }
  if (auto* pages = ControlBar->findChild<QToolBar*>(QStringLiteral("Strona"))) {
    auto* prev = new QToolButton(pages);
    prev->setObjectName(QStringLiteral("btn_PrevPage"));
    prev->setText(QStringLiteral("<"));
    connect(prev, &QToolButton::clicked, this, [this] { PrevPageClick(); });
    // The button goes before the first item of the bar; on an empty bar value(0) is null and Qt
    // appends it.
    pages->insertWidget(pages->actions().value(0), prev);
    auto* next = new QToolButton(pages);
    next->setObjectName(QStringLiteral("btn_NextPage"));
    next->setText(QStringLiteral(">"));
    connect(next, &QToolButton::clicked, this, [this] { NextPageClick(); });
    pages->addWidget(next);
    pages->adjustSize();
  }
  p_Icon->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(p_Icon, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The menu can live on the stack because exec returns only after it has closed.
    QMenu popup;
    FillIconsPopup(&popup);
    popup.exec(p_Icon->mapToGlobal(at));
  });

  // The strip's size and the tree's height are kept as the user leaves them.
  connect(sp_Icon, &QSplitter::splitterMoved, this, [this](int, int) { StoreIconsSize(); });
  connect(Splitter1, &QSplitter::splitterMoved, this, [this](int, int) {
    StoreIconsSize();
    KeepErrPanelHeight();
    StoreParam("ErrPanelH", FErrPanelHeight);
  });
  connect(Splitter2, &QSplitter::splitterMoved, this, [this](int, int) {
    // UpdateTree gives the tree this height again after each rebuild.
    OrgFormulTreeHeight = p_tree->height();
    StoreParam("TreeHeight", OrgFormulTreeHeight);
  });
  // Each time the view menu opens, its list of windows and tabs is new.
  connect(view, &QMenu::aboutToShow, this, [this, view] { FillWindowList(view); });
}

void TFrame_FormulWindow::FillIconsPopup(QMenu* popup) {
  // The button's menu is filled again each time it opens; clearing removes the earlier items
  // together with their connections.
  popup->clear();
  const auto add = [this, popup](const QString& caption, std::function<void()> run) {
    QAction* a = popup->addAction(caption);
    connect(a, &QAction::triggered, this, std::move(run));
  };
  const auto side = [this](int pos) {
    // The returned function holds its own copy of the side, as it runs long after this call has
    // ended.
    return [this, pos] {
      SetIconsPos(pos);
      StoreParam("IconsPos", FIconsPos);
    };
  };
  // In its own window the strip has only a direction, so sides 1 and 2 stand for vertical and
  // horizontal. The chosen side also decides where the strip docks later.
  if (FIconsToWindow) {
    add(QStringLiteral("Pionowo"), side(1));
    add(QStringLiteral("Poziomo"), side(2));
    add(QStringLiteral("Razem z formularzem"), [this] {
      SetIconsVisible(true);
      SetIconsToWindow(false);
      StoreParam("IconsInForm", false);
    });
  } else {
    add(QStringLiteral("Z lewej"), side(1));
    add(QStringLiteral("Z prawej"), side(3));
    add(QStringLiteral("U góry"), side(2));
    add(QStringLiteral("U dołu"), side(4));
    add(QStringLiteral("W osobnym oknie"), [this] {
      SetIconsVisible(true);
      SetIconsToWindow(true);
      StoreParam("IconsInForm", true);
    });
  }
  add(QStringLiteral("Ukryj"), [this] {
    SetIconsVisible(!IconsVisible());
    StoreParam("IconsVisible", IconsVisible());
  });
}

void TFrame_FormulWindow::StoreIconsSize() {
  // In its own window the strip's size says nothing about the docked one, so it is not stored from
  // there.
  if (IconsVisible() && FIconForm == nullptr) {
    OrgIconWidth = p_Icon->width();
    OrgIconHeight = p_Icon->height();
    StoreParam("IconsHeight", OrgIconHeight);
    StoreParam("IconsWidth", OrgIconWidth);
  }
  SetIconsVisible(IconsVisible());
  StoreParam("IconsVisible", IconsVisible());
  if (FormulWindow0 != nullptr && FormulWindow0->isVisible()) FormulWindow0->setFocus();
}

void TFrame_FormulWindow::ButtonStatesNow() {
  if (FIconsButton != nullptr) FIconsButton->setChecked(IconsVisible());
  if (FColumnsButton != nullptr) FColumnsButton->setChecked(FColCount > 1);
}

void TFrame_FormulWindow::FillWindowList(QMenu* view) {
  UpdateMenuStateNow();
  // Only the items added by the last call are removed, so the fixed commands of the menu stay.
  for (QAction* a : FWindowListItems) {
    view->removeAction(a);
    a->deleteLater();
  }
  FWindowListItems.clear();
  const auto add = [this, view](const QString& caption) {
    // A null caption asks for a separator.
    QAction* a = caption.isNull() ? new QAction(view) : new QAction(caption, view);
    if (caption.isNull()) a->setSeparator(true);
    view->addAction(a);
    FWindowListItems.push_back(a);
    return a;
  };
  const auto& windows = OpenWindows();
  if (windows.size() > 1) {
    add(QString());
    for (TFrame_FormulWindow* w : windows) {
      // The window may be destroyed between the filling of the menu and the click; the guarded
      // pointer then becomes null and the click does nothing.
      QPointer<QWidget> form = w->window();
      QAction* a = add(form->windowTitle());
      connect(a, &QAction::triggered, this, [form] {
        if (form == nullptr) return;
        form->show();
        form->raise();
        form->activateWindow();
      });
    }
  }
  add(QString());
  for (int i = 0; i < TabControl->count(); ++i) {
    QAction* a = add(TabControl->tabText(i));
    a->setCheckable(true);
    a->setChecked(i == TabControl->currentIndex());
    // The item remembers the tab's index, which fits the tab row because the list is built anew at
    // each opening.
    connect(a, &QAction::triggered, this, [this, i] { SelectTab(i); });
  }
}

void TFrame_FormulWindow::SetFieldsHints(bool v) {
  FFieldsHints = v;
  if (QAction* a = MenuItem(QStringLiteral("Opisy pól"))) a->setChecked(v);
  StoreParam("FieldsHints", v);
}

void TFrame_FormulWindow::UpdateFont() {
  TApliParams* params = GetApliParams();
  if (params == nullptr) return;
  const QString name = params->GetParam(QStringLiteral("FontName")).toString();
  const int size = params->GetParam(QStringLiteral("FontSize")).toInt();
  const int style = params->GetParam(QStringLiteral("FontStyle")).toInt();
  // A frame that has a font of its own, or is the top-level window, takes the font itself.
  // Otherwise it goes to the window around it, from which child widgets inherit.
  QWidget* target = testAttribute(Qt::WA_SetFont) || window() == this ? this : window();
  QFont font = target->font();
  if (!name.isEmpty()) font.setFamily(name);
  if (size > 0) font.setPointSize(size);
  // The style bits of the options dialog: 1 bold, 2 italic.
  font.setBold((style & 1) != 0);
  // Both flags are set each time, so a style of 2 gives italic and turns bold off, 3 gives both,
  // and a missing setting clears both. An empty name or a size of 0 leaves that part of the font
  // as it was.
  font.setItalic((style & 2) != 0);
  target->setFont(font);
  ArrangeControlBarRows(ControlBar);
}

void TFrame_FormulWindow::ApliParamsUse() {
  UpdateFont();
  MenuUpdate(true);
  // Font, menu and update check are handled for this window alone, while captions, scales,
  // thumbnails and the error panel are refreshed in each open window.
  for (TFrame_FormulWindow* w : OpenWindows()) {
    w->UpdateCaptions();
    w->RebuildScaleList();
    if (w->FormulWindow0 != nullptr) w->FormulWindow0->UpdatePanelsScale(0);
    w->IconWindow->SetScale(-1);
    w->SyncIcons();
    if (w->OnParamsUse) w->OnParamsUse(*w);
    w->ErrPanel->UpdateErrors();
  }
  FUpdate->ParamsUse();
}

}  // namespace app
