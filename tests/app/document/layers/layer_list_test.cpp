// The layers of a document, the layers shown, and the named drawing
// corrections offered for combinations of layers.
#include "app/document/layers/layer_list.h"

#include <gtest/gtest.h>

#include "app/document/data/formul_data.h"
#include "app/document/source/source_element.h"
#include "tests/app/document/data/test_definition.h"

namespace app {
namespace {

TEST(LayerList, NamesOfTheDefinitionWithTheirIds) {
  TFormulData doc;
  doc.LoadProject(testing_form::Definition(), fft_QRD, 1);
  const TLayerList& l = doc.LayerList();
  // Sorted by name: "Dane" (fields, check boxes), "Rysunek" (texts); the
  // page itself has no layer.
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(l.GetLayerName(0), QStringLiteral("Dane"));
  EXPECT_EQ(l.GetLayerId(0), 2);
  EXPECT_EQ(l.GetLayerName(1), QStringLiteral("Rysunek"));
  EXPECT_EQ(l.GetLayerId(1), 3);
  EXPECT_EQ(l.GetLayerIdByName(QStringLiteral("dane")), 2);
  EXPECT_EQ(l.GetLayerIdByName(QStringLiteral("Nieznana")), 0);
}

TEST(LayerList, ANameMetAgainKeepsItsFirstId) {
  TFormulData doc;
  auto add = [&](int id, const char* name) {
    auto* e = new TSourceText;
    e->LayerId = id;
    e->LayerName = QString::fromUtf8(name);
    doc.Elements().Add(e);
  };
  add(5, "Pieczątki");
  add(7, "pieczątki");
  add(0, "Bez warstwy");
  add(4, "");
  TLayerList l(&doc);
  l.Refresh();
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(l.GetLayerIdByName(QString::fromUtf8("PIECZĄTKI")), 5);
  l.SetLayerId(0, 9);
  EXPECT_EQ(l.GetLayerId(0), 9);
}

TEST(ActiveLayers, DuplicatesIgnoredAndRemoval) {
  TActiveLayers a;
  a.Add(3);
  a.Add(1);
  a.Add(3);
  EXPECT_EQ(a.Count(), 2);
  EXPECT_TRUE(a.IsId(3));
  a.DeleteLayer(3);
  a.DeleteLayer(8);
  EXPECT_FALSE(a.IsId(3));
  EXPECT_EQ(a.CommaText(), QStringLiteral("1"));
}

TEST(LayersCorrects, SectionsCaptionsAndLayers) {
  TLayersCorrects c;
  c.LoadFromStrings(QString::fromUtf8("[KOREKTA_A4]\n"
                                      "nazwa=Przesunięcie A4\n"
                                      "25=1~2~3~4\n"
                                      "[Druk]\n"
                                      "caption=Druk na formularzu\n"
                                      "nazwa=inna\n"
                                      "IdLayers=2,3\n"
                                      "[Zla]\n"
                                      "IdLayers=2,x\n")
                        .split(u'\n'));
  ASSERT_EQ(c.Count(), 3);
  EXPECT_EQ(c.GetCorrectName(0), QStringLiteral("KOREKTA_A4"));
  EXPECT_EQ(c.IndexOf(QStringLiteral("druk")), 1);
  EXPECT_EQ(c.IndexOf(QStringLiteral("brak")), -1);
  EXPECT_EQ(c.GetCorrectCaption(0), QString::fromUtf8("Przesunięcie A4"));
  EXPECT_EQ(c.GetCorrectCaption(1), QStringLiteral("Druk na formularzu"));
  EXPECT_EQ(c.GetCorrectCaption(2), QString());
  // No "IdLayers": the data layer alone.
  EXPECT_EQ(c.GetIdLayers(0).CommaText(), QStringLiteral("2"));
  const TIntegerList* same = &c.GetIdLayers(1);
  EXPECT_EQ(same->CommaText(), QStringLiteral("2,3"));
  // A damaged list is empty, so the correction is never offered; the same
  // list object answers every call.
  EXPECT_EQ(c.GetIdLayers(2).Count(), 0);
  EXPECT_EQ(&c.GetIdLayers(2), same);
  QStringList values;
  c.ReadSectionValues(QStringLiteral("KOREKTA_A4"), values);
  EXPECT_TRUE(values.contains(QStringLiteral("25=1~2~3~4")));
}

}  // namespace
}  // namespace app
