#include <string>

#include "calc/engine/year/tax_year.h"
#include "shared/exception.h"

namespace calc {
namespace {

constexpr YearTraits k2017{
    .Rok = 2017,
    .WezlyMajaGuid = false,
    .BlokadaAsystenta = false,
    .PojedynczeZl = false,
    .ZalacznikiTylkoDlaZeznan = false,
    .IdentyfikatorLimituSiedemBitow = false,
    .FormularzPITTPNew = false,
    .FormularzPITMIT = false,
    .ZastapieniePIT40A = false,
    .LimitNajmuMalzonkow = false,
    .PIT11PrzychodyArt20Ust1 = false,
    .SkreslenieIdentyfikatoraMimoZe = false,
    .ZeznaniaPrzedsiebiorstwaWSpadku = false,
    .KwotyCzesciCPITZBezPITBPuste = true,
    .KomunikatPieciuLatArt44Ust7a =
        "Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można doliczać przez 5 lat "
        "następujących bezpośrednio po roku, w którym podatnik korzystał ze zwolnienia.",
    .PodpisDochoduPodatnikaPITB = "Dochód/strata przypadający na podatnika",
    .DzialalnoscNierejestrowana = false,
    .MiesieczneZaliczkiIPodatekArt30g = false,
    .RachunekZwrotuIKDR = false,
    .BlokStratRozszerzony = false,
    .ZaliczkaDGZPodpozycjami = true,
    .DochodDGPrzyRownychKwotach = false,
    .WersjeFormularzyWejsciowych = false,
    .StypendiumWDanychFormularzyPlatnikow = false,
    .IloscPlatnikowStypendiumWyliczana = true,
    .AdresOsobyPomijaSpadekIZmarlego = false,
    .NumeracjaPozycjiPITSkala2018 = false,
    .FormularzNIP7 = false,
    .PrzelacznikMalzonkaPierwszegoPITO = false,
    .OkresUlgiInternetowejWyborem = true,
    .AdresObdarowanegoNaPITO = true,
    .LiczbaMiesiecyUlgiNaDzieci = false,
    .WiekLiczebnikiemPorzadkowym = false,
    .AdresMalzonkaZmarlegoZglaszany = false,
    .SkladkaZdrowotnaDoWysokosciPodatku = false,
    .WspolneKwotyDoZaplatyPIT36PIT37 = false,
    .KomunikatyOdliczenZWariantamiS = false,
    .PodzialOdliczenPITWejscDoDochoduPoOdliczeniach = true,
    .OdliczeniaPITDNaPIT28PrzedLimitem = false,
    .KonfliktPIT16AZPIT28 = false,
    // 7,75 % of 3 303,13 zł = 255,99 zł a month.
    .OdliczalnaSkladkaZdrowotnaPrzyNajnizszejPodstawie = 30718800,
    .LimitSkladkiZdrowotnejZJednegoPodatku = true,
    .KomunikatyBrakuZeznanZCzesciami = true,
    .ZeznanieKomunikatuIlosciPITBR = "PIT-36",
    .KomunikatArt26eaZPrzecinkiem = false,
    .KosztyKwalifikowaneNastepnychLatWgInterpretacji = true,
    .ZagraniczneSkladkiNaPIT37 = true,
    .DodatkowyZwrotWymagaDochodowISkladek = false,
    .KwadratSamodzielnieNieBedaObliczane = false,
    .OswiadczenieDokumentacjiArt25aUst7 = true,
    .ModelPITBR = false,
    .PrzypisRoznicyZryczaltowanej = "8)",
    .ZAP3ZImionamiRodzicowINIP = false,
};

constexpr YearTraits k2018{
    .Rok = 2018,
    .WezlyMajaGuid = true,
    .BlokadaAsystenta = true,
    .PojedynczeZl = true,
    .ZalacznikiTylkoDlaZeznan = true,
    .IdentyfikatorLimituSiedemBitow = true,
    .FormularzPITTPNew = true,
    .FormularzPITMIT = true,
    .ZastapieniePIT40A = true,
    .LimitNajmuMalzonkow = true,
    .PIT11PrzychodyArt20Ust1 = true,
    .SkreslenieIdentyfikatoraMimoZe = true,
    .ZeznaniaPrzedsiebiorstwaWSpadku = true,
    .KwotyCzesciCPITZBezPITBPuste = false,
    .KomunikatPieciuLatArt44Ust7a =
        "Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można doliczać przez 5 lat "
        "następujących bezpośrednio po roku, w którym korzystano ze zwolnienia.",
    .PodpisDochoduPodatnikaPITB = "Dochód/strata przypadający (-ca) na podatnika",
    .DzialalnoscNierejestrowana = true,
    .MiesieczneZaliczkiIPodatekArt30g = true,
    .RachunekZwrotuIKDR = true,
    .BlokStratRozszerzony = true,
    .ZaliczkaDGZPodpozycjami = false,
    .DochodDGPrzyRownychKwotach = true,
    .WersjeFormularzyWejsciowych = true,
    .StypendiumWDanychFormularzyPlatnikow = true,
    .IloscPlatnikowStypendiumWyliczana = false,
    .AdresOsobyPomijaSpadekIZmarlego = true,
    .NumeracjaPozycjiPITSkala2018 = true,
    .FormularzNIP7 = true,
    .PrzelacznikMalzonkaPierwszegoPITO = true,
    .OkresUlgiInternetowejWyborem = false,
    .AdresObdarowanegoNaPITO = false,
    .LiczbaMiesiecyUlgiNaDzieci = true,
    .WiekLiczebnikiemPorzadkowym = true,
    .AdresMalzonkaZmarlegoZglaszany = true,
    .SkladkaZdrowotnaDoWysokosciPodatku = true,
    .WspolneKwotyDoZaplatyPIT36PIT37 = true,
    .KomunikatyOdliczenZWariantamiS = true,
    .PodzialOdliczenPITWejscDoDochoduPoOdliczeniach = false,
    .OdliczeniaPITDNaPIT28PrzedLimitem = true,
    .KonfliktPIT16AZPIT28 = true,
    // 7,75 % of 3 554,93 zł = 275,51 zł a month.
    .OdliczalnaSkladkaZdrowotnaPrzyNajnizszejPodstawie = 33061200,
    .LimitSkladkiZdrowotnejZJednegoPodatku = false,
    .KomunikatyBrakuZeznanZCzesciami = false,
    .ZeznanieKomunikatuIlosciPITBR = "PIT-36/PIT-36S",
    .KomunikatArt26eaZPrzecinkiem = true,
    .KosztyKwalifikowaneNastepnychLatWgInterpretacji = false,
    .ZagraniczneSkladkiNaPIT37 = false,
    .DodatkowyZwrotWymagaDochodowISkladek = true,
    .KwadratSamodzielnieNieBedaObliczane = true,
    .ORDZUDataUrodzeniaIREGON = true,
    .OswiadczenieDokumentacjiArt25aUst7 = false,
    .ModelPITBR = true,
    .PIT36LOdliczeniaRozszerzone = true,
    .PrzypisRoznicyZryczaltowanej = "9)",
    .ZAP3ZImionamiRodzicowINIP = true,
};

}  // namespace

const YearTraits& YearTraitsFor(int rok) {
  if (rok == 2017) return k2017;
  if (rok == 2018) return k2018;
  throw vaxo::Exception("Nieobsługiwany rok podatkowy " + std::to_string(rok));
}

int RokPodatkowy() { return ThisYear().Rok; }

}  // namespace calc
