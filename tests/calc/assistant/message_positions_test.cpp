// The messages the assistant shows beside its questions name the positions
// of the form by the numbers printed on it, as the form itself does; no
// message of any answer carries the calculation's inner name of a field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "shared/assistant_interfaces.h"
#include "support/assistant_library_host.h"

namespace {

using vaxo::testhost::kZl;

class AssistantMessagePositions : public vaxo::testhost::AssistantLibraryHost {
 protected:
  // Every message of every node of the assistant, walked through the
  // nodes' children as a host walks the tree.
  static void ZbierzKomunikaty(const vaxo::IPtr<vaxo::ISysNode>& node,
                               std::vector<std::string>& out) {
    if (!node) return;
    if (auto message = node.As<vaxo::IUserMessage>()) {
      out.push_back(message->GetText());
      return;
    }
    for (std::int32_t i = 0; i < node->GetChildCount(); ++i)
      ZbierzKomunikaty(node->GetChild(i), out);
  }
  void Zaznacz(vaxo::IDataTransferForm* form, const char* symbol) {
    ASSERT_NE(form, nullptr);
    vaxo::IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    ASSERT_EQ(item->SetAsBool(true), vaxo::S_OK) << symbol << calc::LastLibraryError(lib);
  }
  std::vector<std::string> WszystkieKomunikaty() {
    std::vector<std::string> out;
    ZbierzKomunikaty(vaxo::IPtr<vaxo::ISysNode>(asystent.get()), out);
    return out;
  }
};

// Monthly lump-sum advances answered in the assistant (126 … 136 of the
// PIT-28, 250,00 each), then a box of 122 (the exemption of art. 21) ticked
// on the form and the answers given back to the assistant: the answers that
// carry the return's message on 122 name it as the form prints it.
TEST_F(AssistantMessagePositions, AFormMessageOnAnAnswerNamesThePrintedPositions) {
  Start(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IZaliczkiPIT28> item;
  ASSERT_EQ(asystent->GetZaliczkiPIT28()->Add(vaxo::kogo_podatnika, &item), vaxo::S_OK)
      << calc::LastLibraryError(lib);
  ASSERT_TRUE(item);
  for (vaxo::TMiesiac m = 1; m <= 11; ++m) Kwota(item->GetRyczalt(m), 250 * kZl);
  vaxo::IPtr<vaxo::IDataTransferPIT28> pit28 = PIT28(vaxo::kogo_podatnika);
  ASSERT_TRUE(pit28);
  Zaznacz(pit28.get(), "122_1");
  ASSERT_EQ(asystent->Update(), vaxo::S_OK) << calc::LastLibraryError(lib);

  const std::vector<std::string> komunikaty = WszystkieKomunikaty();
  EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(),
                      "Nie zaznaczono żadnego z kwadratów w poz. 122."),
            komunikaty.end())
      << ::testing::PrintToString(komunikaty);
  for (const std::string& tekst : komunikaty)
    EXPECT_EQ(tekst.find("<poz"), std::string::npos) << tekst;
}

}  // namespace
