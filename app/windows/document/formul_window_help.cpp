// The help of a form kind opened from the document window, and the items of
// the help menu that concern the program's updates: its history and the
// check for a newer version.
#include <QAction>
#include <QBuffer>
#include <QMenu>
#include <string>

#include "app/document/data/formul_data.h"
#include "app/document/help/field_help.h"
#include "app/framework/help/help_contexts.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/windows/window_message.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/formul_window_update.h"
#include "app/windows/document/project_blocks.h"
#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {

namespace {

bool ShowDocHelp(QWidget* Parent, const QString& HelpFile, const QString& Page,
                 const QString& Bookmark, bool NoHelpDoc) {
  const THelpServices& hs = HelpServices();
  if (hs.ShowDocumentHelp) return hs.ShowDocumentHelp(Parent, HelpFile, Page, Bookmark, NoHelpDoc);
  if (hs.ShowHTMLHelp) return hs.ShowHTMLHelp(Parent, HelpFile, Page, Bookmark);
  return false;
}

// Reads the form definition and the help archives of a project into a form
// that belongs to no set: the help names are all that is wanted of it, so
// the open set, its calculation and its history stay untouched. Only the
// program's own projects are read.
bool ReadHelpOfProject(const QString& FileName, TResourceFinder Resources,
                       const QString& ProgramDir, TFormulData& Form) {
  const TProjectSource source =
      FindProjectSource(FileName, Resources, ProgramDir, [](const QString&) { return false; });
  if (source.From == TProjectSource::None) return false;
  bool read = false;
  try {
    const auto container = vaxo::TK3VFile::CreateInMemory(source.Image.toStdString(), false);
    for (container->First(); !container->Eof();) {
      std::string data;
      container->SetErr(0);
      container->LoadBlock(data);
      if (container->Err() != 0) continue;
      const QByteArray block = QByteArray::fromStdString(data);
      const TProjectBlockHeader h = ReadProjectBlockHeader(block);
      if (h.Kind == TProjectFileType::fft_QRD && !read) {
        Form.LoadProject(DecodeTextLines(block.mid(h.ContentStart)), fft_QRD, 1);
        read = true;
      } else if (h.Kind == TProjectFileType::fft_HTA || h.Kind == TProjectFileType::fft_HTM) {
        // The archive is held while the form lives, as for an open form.
        QByteArray content = block.mid(h.ContentStart);
        QBuffer buffer(&content);
        buffer.open(QIODevice::ReadOnly);
        const QString name = h.Fields.value(QStringLiteral("N"));
        AddMemFile(name, &buffer);
        Form.AddAssociateFileName(name);
      }
    }
  } catch (const vaxo::Exception&) {
    // A damaged project gives what was read before the damage.
  }
  return read;
}

}  // namespace

bool TFrame_FormulWindow::OpenHelpToDoc(const QString& Symbol, QWidget* Parent,
                                        const QString& Bookmark) {
  return ShowHelpOfSymbol(Symbol, nullptr, Parent, Bookmark, false);
}

bool TFrame_FormulWindow::OpenHelpToDoc2(const QString& Symbol, const QString& HelpIndexFileName,
                                         QWidget* Parent, bool CreateFormulData) {
  return ShowHelpOfSymbol(Symbol, &HelpIndexFileName, Parent, QString(), CreateFormulData);
}

bool TFrame_FormulWindow::ShowHelpOfSymbol(const QString& Symbol, const QString* HelpIndexFileName,
                                           QWidget* Parent, const QString& Bookmark,
                                           bool CreateFormulData) {
  if (Symbol.isEmpty()) return false;
  QWidget* parent = Parent != nullptr ? Parent : this;
  if (!CreateFormulData)
    for (TFormulData* d : Formuls())
      if (d->ProjectSymbol().compare(Symbol, Qt::CaseInsensitive) == 0) {
        return ShowDocHelp(
            parent, d->HelpFileName(),
            HelpIndexFileName != nullptr ? *HelpIndexFileName : d->HelpIndexFileName(), Bookmark,
            false);
      }
  TFormulData temporary;
  {
    TWaitCursor busy;
    if (!ReadHelpOfProject(Symbol + ProjectFileExtension(), FProjectResources, FProgramDir,
                           temporary))
      return false;
  }
  return ShowDocHelp(
      parent, temporary.HelpFileName(),
      HelpIndexFileName != nullptr ? *HelpIndexFileName : temporary.HelpIndexFileName(), Bookmark,
      CreateFormulData);
}

// --- the update items ----------------------------------------------------------

void TFrame_FormulWindow::BuildUpdateItems(QMenu* help) {
  AddItem(help, QStringLiteral("Historia aktualizacji"),
          &TFrame_FormulWindow::menu_UpdateHistoryClick);
  AddItem(help, QStringLiteral("Aktualizuj program przez internet"),
          &TFrame_FormulWindow::menu_UpdateProgramClick);
}

void TFrame_FormulWindow::menu_UpdateHistoryClick() { ShowUpdateHistory(this); }

void TFrame_FormulWindow::menu_UpdateProgramClick() {
  // Without a product to ask about the owner offers no update.
  QString product;
  if (OnGetDadevurURL) OnGetDadevurURL(*this, product);
  if (product.isEmpty()) return;
  PostWindowMessage(this, WM_USER + kUpdateCheckMessageOffset, 1, 1);
}

}  // namespace app
