// Last year's dictionary of typed texts taken over at start-up while this
// year's is empty.
#include "app/modules/imports/last_year_dict.h"

#include <gtest/gtest.h>

#include "app/controls/autocomplete/dict_store.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/text/text_routines.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace last_year_dict_test {

// Each test plants, or leaves out, a dictionary under last year's product name, runs the import,
// then checks the result twice: as the value in this year's settings and as the sections DictIni()
// reads.
class LastYearDict : public controls_test::ControlsTest {
 protected:
  // Last year's program's settings, as it saved them.
  static void SaveLastYears(const QStringList& lines) {
    TApliParams lastYear;
    lastYear.SetProductName(QStringLiteral("VAXO2017NG"));
    lastYear.SetSectionType(QStringLiteral("Dict"), st_CurrentUser);
    // The whole dictionary is a single value named "1", its lines joined as comma text, so the
    // tests compare it with ToCommaText of the same lines.
    lastYear.SetValues(QStringLiteral("Dict"), QStringLiteral("1"), ToCommaText(lines));
    lastYear.Save();
  }
  static QString ThisYears() {
    return GetApliParams()->GetValues(QStringLiteral("Dict"), QStringLiteral("1")).toString();
  }
};

TEST_F(LastYearDict, AnEmptyDictionaryTakesLastYearsAndKeepsItsOwnOtherwise) {
  // Each typed text is a key with an empty value, hence the trailing "="; ReadSection later
  // returns the keys without it.
  const QStringList lastYears{QStringLiteral("[nazwisko]"), QStringLiteral(u"Żółtowski="),
                              QStringLiteral(u"Gęsiarz=")};
  SaveLastYears(lastYears);
  ASSERT_TRUE(ThisYears().isEmpty());
  ImportDictFromLastYear();
  EXPECT_EQ(ThisYears(), ToCommaText(lastYears));
  EXPECT_EQ(DictIni().ReadSection(QStringLiteral("nazwisko")),
            QStringList({QStringLiteral(u"Żółtowski"), QStringLiteral(u"Gęsiarz")}));

  // This year's own texts are never replaced.
  DictSetStrings({QStringLiteral("[miejsc]"), QStringLiteral(u"Łódź=")});
  // ThisYears() reads the settings, so the new texts must be saved before they are compared.
  SaveAutoCompleteDict();
  const QString own = ThisYears();
  ASSERT_FALSE(own.isEmpty());
  ImportDictFromLastYear();
  EXPECT_EQ(ThisYears(), own);
  // Last year's "nazwisko" is still stored, so merging instead of skipping would show here.
  EXPECT_TRUE(DictIni().ReadSection(QStringLiteral("nazwisko")).isEmpty());
}

TEST_F(LastYearDict, WithoutLastYearsProgramNothingIsTaken) {
  ImportDictFromLastYear();
  EXPECT_TRUE(ThisYears().isEmpty());
  EXPECT_TRUE(DictIni().Lines().isEmpty());
}

}  // namespace last_year_dict_test
}  // namespace app
