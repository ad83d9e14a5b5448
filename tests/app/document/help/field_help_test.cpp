// Help on a field: the archive's index, the order in which pages are
// tried, and the menu offered when the form module has extra texts.
#include "app/document/help/field_help.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/source/source_element.h"
#include "app/document/utils/formul_utils.h"
#include "app/framework/util/system/folders.h"
#include "support/controls_test_fixture.h"

namespace app::controls_test {
namespace {

struct Shown {
  QString file, page, bookmark;
};

class FakeExtraHelp : public TRTabPomocyEx {
 public:
  bool legal = false, extra = false;
  QString PodstawaPrawna() override { return QStringLiteral("<p>art. 27</p>"); }
  bool PodstawaPrawnaExists() override { return legal; }
  bool PomocExExists() override { return extra; }
  QString PomocEx() override { return QStringLiteral("<p>więcej</p>"); }
};

class FieldHelpTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    FinalizeFieldHelp();
    saved_ = HelpServices();
    ASSERT_TRUE(work_.isValid());
    SetAppDirForTests(work_.path());
    QFile archive(work_.filePath(HelpArchiveName()));
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    archive.write("archiwum");
    archive.close();
    HelpServices().CopyEntryFromFile = [](const QString& file, const QString& entry,
                                          QByteArray& out) {
      if (file != QDir(GetAppDir()).filePath(HelpArchiveName()) ||
          entry.compare(QStringLiteral("HELPINDEX.TXT"), Qt::CaseInsensitive) != 0)
        return false;
      out = "TEST_1.htm=formularz_test.htm\r\nTEST_1_25.htm=pole25.htm\r\n";
      return true;
    };
    HelpServices().ShowHTMLHelp = [this](QWidget*, const QString& file, const QString& page,
                                         const QString& bookmark) {
      tried.push_back({file, page, bookmark});
      if (page == QStringLiteral("boom.htm")) throw std::runtime_error("help window");
      return opens.contains(page);
    };
    HelpServices().ShowHTMLStringInHelp = [this](QWidget*, const QString& html,
                                                 const THelpServices::TLinkClick&) {
      texts.append(html);
    };
    doc_.SetProjectSymbol(QStringLiteral("TEST_1"));
    field_.SetFormulData(&doc_);
    field_.SetSymbol(QStringLiteral("30"));
    field_.SetSubSymbol(QStringLiteral("1"));
    field_.SetExtSymbol(QStringLiteral("C.30"));
  }
  void TearDown() override {
    FinalizeFieldHelp();
    HelpServices() = saved_;
    ClearCachedFolders();
    ControlsTest::TearDown();
  }

  THelpServices saved_;
  QTemporaryDir work_;
  std::vector<Shown> tried;
  QStringList opens;
  QStringList texts;
  TFormulData doc_;
  TFormulField field_;
};

TEST_F(FieldHelpTest, IndexMapsPageNamesAndKeepsOthers) {
  EXPECT_EQ(HelpIndexLookup(QStringLiteral("test_1.htm")), QStringLiteral("formularz_test.htm"));
  EXPECT_EQ(HelpIndexLookup(QStringLiteral("INNY.htm")), QStringLiteral("INNY.htm"));
}

TEST_F(FieldHelpTest, WithoutALinkTheFormPageOpensAtSymbolAndSubSymbol) {
  opens << QStringLiteral("formularz_test.htm");
  EXPECT_TRUE(ShowFieldHelp(nullptr, nullptr, &field_, nullptr));
  // b: the field's own page (not in the index), then d: the form's page
  // at the bookmark "30_1"; a, c and e need a help link.
  ASSERT_EQ(tried.size(), 2u);
  EXPECT_EQ(tried[0].page, QStringLiteral("TEST_1_30.htm"));
  EXPECT_EQ(tried[1].file, HelpArchiveName());
  EXPECT_EQ(tried[1].page, QStringLiteral("formularz_test.htm"));
  EXPECT_EQ(tried[1].bookmark, QStringLiteral("30_1"));
}

TEST_F(FieldHelpTest, AttemptsInOrderAFailingWindowOnlyMovesOn) {
  field_.SetHelpLink(QStringLiteral("boom"));
  doc_.SetHelpFileName(QStringLiteral("pomoc.chm"));
  doc_.SetHelpIndexFileName(QStringLiteral("indeks.htm"));
  EXPECT_FALSE(ShowFieldHelp(nullptr, nullptr, &field_, nullptr));
  ASSERT_EQ(tried.size(), 5u);
  EXPECT_EQ(tried[0].page, QStringLiteral("TEST_1_boom.htm"));
  EXPECT_EQ(tried[1].page, QStringLiteral("TEST_1_30.htm"));
  EXPECT_EQ(tried[2].page, QStringLiteral("formularz_test.htm"));
  EXPECT_EQ(tried[2].bookmark, QStringLiteral("boom"));
  EXPECT_EQ(tried[3].bookmark, QStringLiteral("30_1"));
  EXPECT_EQ(tried[4].file, QStringLiteral("pomoc.chm"));
  EXPECT_EQ(tried[4].page, QStringLiteral("indeks.htm"));
  EXPECT_EQ(tried[4].bookmark, QStringLiteral("boom"));
  EXPECT_TRUE(texts.isEmpty());
}

TEST_F(FieldHelpTest, NoFieldOrNoDocumentShowsNothing) {
  EXPECT_FALSE(ShowFieldHelp(nullptr, nullptr, nullptr, nullptr));
  TFormulField loose;
  EXPECT_FALSE(ShowFieldHelp(nullptr, nullptr, &loose, nullptr));
  EXPECT_TRUE(tried.empty());
}

TEST_F(FieldHelpTest, MenuOfAModuleWithOnlyAdditionalInformation) {
  TFormulField main;
  main.SetFormulData(&doc_);
  main.SetSymbol(QStringLiteral("30"));
  main.SetHelpLink(QStringLiteral("poz30"));
  doc_.SetHelpFileName(QStringLiteral("pomoc.chm"));
  field_.SetMainField(&main);
  ASSERT_TRUE(field_.HelpLink().isEmpty());
  EXPECT_EQ(FieldWithHelpLink(&field_), &main);
  FakeExtraHelp extra;
  extra.extra = true;
  QWidget window;
  window.resize(200, 100);
  EXPECT_TRUE(ShowFieldHelp(&window, nullptr, &field_, &extra));
  THTMLHelpPopupmenu* menu = LastHelpPopupmenu();
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  for (QAction* a : menu->Menu()->actions()) captions << a->text();
  EXPECT_EQ(captions,
            (QStringList{QStringLiteral("\"Broszura informacyjna\""), "Dodatkowe informacje"}));
  menu->Menu()->actions().at(1)->trigger();
  ASSERT_EQ(texts.size(), 1);
  // The extended symbol of a sub-field carries its row after "\\".
  EXPECT_EQ(texts[0].toStdString(),
            std::string("<head><title>Dodatkowe informacje dla poz. C.30\\1</title>"
                        "</head><html><p>więcej</p></html>"));
  // The brochure opens the main field's pages.
  menu->Menu()->actions().at(0)->trigger();
  ASSERT_FALSE(tried.empty());
  EXPECT_EQ(tried[0].page, QStringLiteral("TEST_1_poz30.htm"));
  field_.SetMainField(nullptr);
}

TEST_F(FieldHelpTest, LegalBasisAlone) {
  FakeExtraHelp legal;
  legal.legal = true;
  EXPECT_TRUE(ShowFieldHelp(nullptr, nullptr, &field_, &legal));
  QStringList captions;
  for (QAction* a : LastHelpPopupmenu()->Menu()->actions()) captions << a->text();
  EXPECT_EQ(captions, QStringList{QStringLiteral("Podstawa prawna")});
}

}  // namespace
}  // namespace app::controls_test
