// The positions of the SSE-R information in their printed order: the order
// fixes their identifiers and the element names of saved returns.
#include <string>

#include "calc/forms/sse/sser.h"

namespace calc {

void TSSER::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("SSE-R");
  SetVersion("5");
  SSER_DaneSkladajacego = MakeNode<TSSER_DaneSkladajacego>(
      this, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia");
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  SSER_ZaRokPodatkowyOd = MakeNode<TSSER_ZaRokPodatkowyOd>(this, "Od");
  SSER_ZaRokPodatkowyDo = MakeNode<TSSER_ZaRokPodatkowyDo>(this, "Do");
  SSER_InformacjaOSkaladajacym = MakeNode<TSSER_InformacjaOSkaladajacym>(
      this, "Składający informację jest podatnikiem podatku dochodowego od osób");
  SSER_InformacjaOPrzedsiebiorcy = MakeNode<TSSER_InformacjaOPrzedsiebiorcy>(
      this, "Składana informacja dotyczy przedsiębiorcy będącego w dniu wejścia w życie ustawy");
  SSER_KodStrefyEkonomicznejDG = MakeNode<TSSER_KodStrefyEkonomicznejDG>(
      this, "Kod strefy ekonomicznej, na której terenie podatnik prowadzi działalność gospodarczą");
  SSER_NumerZezwolenia = MakeNode<TSSER_NumerZezwolenia>(this, "Numer zezwolenia");
  SSER_DataWydaniaZezwolenia =
      MakeNode<TSSER_DataWydaniaZezwolenia>(this, "Data wydania zezwolenia");
  SSER_DataRozpoczeciaDzialalnosci =
      MakeNode<TSSER_DataRozpoczeciaDzialalnosci>(this, "Data rozpoczęcia działalności");
  SSER_DataZmianyZezwolenia = MakeNode<TSSER_DataZmianyZezwolenia>(this, "Data zmiany zezwolenia");
  SSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5 = MakeNode<
      TSSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5>(
      this,
      "Podatnik prowadzi działalność w sektorze motoryzacyjnym w rozumieniu art. 5 ust. 5 ustawy");
  SSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo =
      MakeNode<TSSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo>(
          this,
          "Zwolnienia i preferencje w podatku dochodowym. W okresie od 01.01.2001 r. do końca roku "
          "poprzedzającego rok podatkowy");
  SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy =
      MakeNode<TSSER_ZwolnienieWPodatkuDochodowymRokPodatkowy>(
          this, "Zwolnienia i preferencje w podatku dochodowym. W roku podatkowym");
  SSER_UlgaPodatekOdNieruchomosciWOkresieOdDo =
      MakeNode<TSSER_UlgaPodatekOdNieruchomosciWOkresieOdDo>(
          this,
          "Ulgi w podatku od nieruchomości, zgodnie z przepisami ustawy o podatkach i opłatach "
          "lokalnych. W okresie od 01.01.2001 r. do końca roku poprzedzającego rok podatkowy");
  SSER_UlgaPodatekOdNieruchomosciRokPodatkowy =
      MakeNode<TSSER_UlgaPodatekOdNieruchomosciRokPodatkowy>(
          this,
          "Ulgi w podatku od nieruchomości, zgodnie z przepisami ustawy o podatkach i opłatach "
          "lokalnych. W roku podatkowym");
  SSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji =
      MakeNode<TSSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji>(
          this,
          "Ulgi w podatku od nieruchomości, zgodnie z przepisami ustawy o podatkach i opłatach "
          "lokalnych. W roku, w którym składana jest informacja, do dnia jej złożenia");
  SSER_InnaPomocWOkresieOdDo = MakeNode<TSSER_InnaPomocWOkresieOdDo>(
      this, "Inne. W okresie od 01.01.2001 r. do końca roku poprzedzającego rok podatkowy");
  SSER_InnaPomocRokPodatkowy =
      MakeNode<TSSER_InnaPomocRokPodatkowy>(this, "Inne. W roku podatkowym");
  SSER_InnaPomocRokZlozeniaInformacji = MakeNode<TSSER_InnaPomocRokZlozeniaInformacji>(
      this, "Inne. W roku, w którym składana jest informacja, do dnia jej złożenia");
  SSER_InnaPomoc = MakeNode<TSSER_InnaPomoc>(this, "Inne (podać jakie):");
  SSER_LacznaWartoscPomocyWOkresieOdDo = MakeNode<TSSER_LacznaWartoscPomocyWOkresieOdDo>(
      this,
      "Łączna wartość pomocy. W okresie od 01.01.2001 r. do końca roku poprzedzającego rok "
      "podatkowy");
  SSER_LacznaWartoscPomocyRokPodatkowy = MakeNode<TSSER_LacznaWartoscPomocyRokPodatkowy>(
      this, "Łączna wartość pomocy. W roku podatkowym");
  SSER_LacznaWartoscPomocyRokZlozeniaInformacji =
      MakeNode<TSSER_LacznaWartoscPomocyRokZlozeniaInformacji>(
          this,
          "Łączna wartość pomocy. W roku, w którym składana jest informacja, do dnia jej złożenia");
  SSER_KosztZakupSrodkowTrwalych = MakeNode<TSSER_KosztZakupSrodkowTrwalych>(
      this,
      "Wielkość poniesionych kosztów. Zakup albo wytworzenie we własnym zakresie środków trwałych "
      "lub ich spłata określona w umowie leasingu  lub innej umowie o podobnym charakterze, z "
      "wyłączeniem środków transportu nabywanych przez przedsiębiorcę prowadzącego działalność "
      "gospodarczą w sektorze transportu, pod warunkiem zaliczenia ich - zgodnie z odrębnymi "
      "przepisami - do składników majątku podatnika");
  SSER_KosztRozbudowaSrodkowTrwalych = MakeNode<TSSER_KosztRozbudowaSrodkowTrwalych>(
      this,
      "Wielkość poniesionych kosztów. Rozbudowa lub modernizacja istniejących środków trwałych, "
      "zaliczonych do wartości początkowej tych środków trwałych zgodnie z przepisami o podatku "
      "dochodowym");
  SSER_KosztWytworzenieWartNiematerialnych = MakeNode<TSSER_KosztWytworzenieWartNiematerialnych>(
      this,
      "Wielkość poniesionych kosztów. Wytworzenie lub zakup wartości niematerialnych i prawnych "
      "związanych z uzyskaniem patentów, licencji operacyjnych bądź opatentowanych licencji typu "
      "know-how");
  SSER_KosztWniesionyWklad = MakeNode<TSSER_KosztWniesionyWklad>(
      this,
      "Wielkość poniesionych kosztów. Wkłady niepieniężne wniesione do przedsiębiorstwa przed "
      "dniem 01.05.2004 r., spełniające kryteria kosztów kwalifikujących się do objęcia pomocą - "
      "zgodnie z odrębnymi przepisami");
  SSER_LacznaWartoscKosztow = MakeNode<TSSER_LacznaWartoscKosztow>(this, "Łączna wartość kosztów");
  SSER_IntensywnoscPomocy =
      MakeNode<TSSER_IntensywnoscPomocy>(this, "Osiągnięta intensywność pomocy");
  SSER_MaxIntensywnoscPomocy = MakeNode<TSSER_MaxIntensywnoscPomocy>(
      this,
      "Maksymalna intensywność pomocy właściwa dla danego przedsiębiorcy, którego dotyczy "
      "informacja, określona w art. 5 ust. 2 i 8 ustawy");
  SSER_MaxWartoscPomocy = MakeNode<TSSER_MaxWartoscPomocy>(this, "Maksymalna wartość pomocy");
  SSER_WartoscPomocyDoWykorzystania =
      MakeNode<TSSER_WartoscPomocyDoWykorzystania>(this, "Wartość pomocy do wykorzystania");
  SSER_DochodSSENaPodstZezwolenia = MakeNode<TSSER_DochodSSENaPodstZezwolenia>(
      this,
      "Dochód osiągnięty z działalności w SSE na podstawie zezwolenia wydanego przed dniem "
      "01.01.2001 r. w okresie, za który składana jest niniejsza informacja");
  SSER_PoniesioneStratyNieodliczoneWSSER = MakeNode<TSSER_PoniesioneStratyNieodliczoneWSSER>(
      this,
      "Równowartość strat poniesionych na tej działalności nieodliczonych w informacjach SSE-R "
      "składanych za poprzednie lata podatkowe - możliwa do odliczenia");
  SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty =
      MakeNode<TSSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty>(
          this,
          "Dochód osiągnięty w roku objętym informacją, z działalności w SSE na podstawie "
          "zezwolenia wydanego przed dniem 01.01.2001 r. po odliczeniu straty, ustalony w celu "
          "określenia wielkości pomocy");
  SSER_PodatekOdDochodu = MakeNode<TSSER_PodatekOdDochodu>(
      this,
      "Podatek od dochodu wykazanego w poz. SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty "
      "wyliczony w celu ustalenia wielkości pomocy publicznej");
  SSER_DopuszczalnaPomoc =
      MakeNode<TSSER_DopuszczalnaPomoc>(this,
                                        "Dopuszczalna kwota udzielenia pomocy po uwzględnieniu "
                                        "rozliczenia podatku za dany rok podatkowy");
  SSER_PodatekPrzekrIntensywnoscPomocy = MakeNode<TSSER_PodatekPrzekrIntensywnoscPomocy>(
      this, "Kwota podatku przekraczająca dopuszczalną intensywność pomocy");
  SSER_PodatekOdDochoduZwolnionego = MakeNode<TSSER_PodatekOdDochoduZwolnionego>(
      this,
      "Podatek od dochodu zwolnionego z tytułu prowadzenia działalności w SSE na podstawie "
      "zezwolenia wydanego przed dniem 01.01.2001 r.");
  SSER_DochodZwolniony = MakeNode<TSSER_DochodZwolniony>(
      this,
      "Kwota dochodu zwolnionego z tytułu prowadzenia działalności na terenie strefy na podstawie "
      "zezwolenia wydanego przed dniem 01.01.2001 r.");
  SSER_DochodNieobjetyRozliczeniem = MakeNode<TSSER_DochodNieobjetyRozliczeniem>(
      this,
      "Dochód osiągnięty w roku podatkowym, w zakresie nieobjętym rozliczeniem pomocy publicznej "
      "(zwolnieniem), o którym mowa w części \"Rozliczenie podatku stanowiącego źródło "
      "finansowania przedsiębiorców, o których mowa w art. 5 ust. 2 ustawy\". W przypadku małego "
      "lub średniego przedsiębiorcy należy wpisać kwotę dochodu osiągniętego z działalności w SSE "
      "na podstawie zezwolenia wydanego przed dniem 01.01.2001 r., w okresie, za który składana "
      "jest niniejsza informacja");
  SSER_StrataRokPodatkowy =
      MakeNode<TSSER_StrataRokPodatkowy>(this, "Strata poniesiona w roku podatkowym");
  SSER_WielkoscZwolnieniaProcentowo = MakeNode<TSSER_WielkoscZwolnieniaProcentowo>(
      this,
      "Wielkość zwolnienia dochodu, jaka przysługiwałaby podatnikowi na podstawie przepisów o "
      "specjalnych strefach ekonomicznych w brzmieniu obowiązującym w dniu 31 grudnia 2000 r. "
      "Podać procentowo");
  SSER_WielkoscZwolnieniaKwotowo = MakeNode<TSSER_WielkoscZwolnieniaKwotowo>(
      this,
      "Wielkość zwolnienia dochodu, jaka przysługiwałaby podatnikowi na podstawie przepisów o "
      "specjalnych strefach ekonomicznych w brzmieniu obowiązującym w dniu 31 grudnia 2000 r. "
      "Podać kwotowo");
  SSER_DochodJakiBylbyMozliwyDoZwolnienia = MakeNode<TSSER_DochodJakiBylbyMozliwyDoZwolnienia>(
      this,
      "Dochód, jaki byłby zwolniony od podatku na podstawie przepisów o specjalnych strefach "
      "ekonomicznych w brzmieniu obowiązującym w dniu 31 grudnia 2000 r.");
  SSER_DochodJakiNiePodlegalbyZwolnieniu = MakeNode<TSSER_DochodJakiNiePodlegalbyZwolnieniu>(
      this, "Dochód, jaki nie podlegałby zwolnieniu od podatku");
  SSER_StrataNiePrzypisanaDoDochodu = MakeNode<TSSER_StrataNiePrzypisanaDoDochodu>(
      this, "Strata nieprzypisana do części źródła dochodu zwolnionej od podatku");
  SSER_DochodInnaDzialalnosc = MakeNode<TSSER_DochodInnaDzialalnosc>(
      this,
      "Dochody z działalności innej niż wymieniona w części  \"Dane dotyczące działalności w SSE "
      "wymienionej w zezwoleniu wydanym przed dniem 1 stycznia 2001 r.\"");
  SSER_StrataInnaDzialalnosc = MakeNode<TSSER_StrataInnaDzialalnosc>(
      this,
      "Straty z działalności innej niż wymieniona w części  \"Dane dotyczące działalności w SSE "
      "wymienionej w zezwoleniu wydanym przed dniem 1 stycznia 2001 r.\"");
  SSER_Dochod = MakeNode<TSSER_Dochod>(this, "Dochód");
  SSER_StrataPrzedZmniejszeniamiZwiekszeniami =
      MakeNode<TSSER_StrataPrzedZmniejszeniamiZwiekszeniami>(
          this, "Strata przed zmniejszeniami i zwiększeniami");
  SSER_UlgaOdDochodu =
      MakeNode<TSSER_UlgaOdDochodu>(this, "Ulgi od dochodu/przychodu - do wysokości dochodu");
  SSER_KwotaZwiekszajacaPodstOpodatkowania = MakeNode<TSSER_KwotaZwiekszajacaPodstOpodatkowania>(
      this, "Kwota zwiększająca podstawę opodatkowania/zmniejszająca stratę");
  SSER_PodstawaOpodatkowania =
      MakeNode<TSSER_PodstawaOpodatkowania>(this, "Podstawa opodatkowania");
  SSER_Strata = MakeNode<TSSER_Strata>(this, "Strata");
  SSER_Podatek = MakeNode<TSSER_Podatek>(
      this, "Podatek obliczony od podstawy opodatkowania z poz. SSER_PodstawaOpodatkowania");
  SSER_OdliczeniaOdPodatku =
      MakeNode<TSSER_OdliczeniaOdPodatku>(this, "Odliczenia od podatku - do wysokości podatku");
  SSER_NaleznyPodatek = MakeNode<TSSER_NaleznyPodatek>(
      this,
      "Kwota należnego i zapłaconego podatku dochodowego w terminie złożenia deklaracji o "
      "wysokości osiągniętego dochodu, do której informacja stanowi załącznik");
  SSER_PodatekPrzyUwzglZwolnien = MakeNode<TSSER_PodatekPrzyUwzglZwolnien>(
      this,
      "Kwota podatku, która podlegałaby zapłacie przy uwzględnieniu zwolnień podatkowych "
      "wynikających z art. 12 ustawy o SSE w brzmieniu obowiązującym w dniu 31 grudnia 2000 r.");
  SSER_PodatekNaRachFunduszuStrefowego = MakeNode<TSSER_PodatekNaRachFunduszuStrefowego>(
      this,
      "Kwota podatku podlegająca zgromadzeniu na rachunku Funduszu Strefowego za rok podatkowy");
  SSER_DaneSpolkiIAdresSiedziby1 =
      MakeNode<TSSER_DaneSpolkiIAdresSiedziby>(this, "Dane spółki i adres siedziby");
  SSER_DaneSpolkiIAdresSiedziby2 =
      MakeNode<TSSER_DaneSpolkiIAdresSiedziby>(this, "Dane spółki i adres siedziby");
  SSER_IloscSSEA = MakeNode<TSSER_IloscSSEA>(this, "SSE/A");
  SSER_IloscSSERA = MakeNode<TSSER_IloscSSERA>(this, "SSE-R/A");
  SSEAy = MakeNode<TSSEAy>(this, std::string());
  SSERAy = MakeNode<TSSERAy>(this, std::string());
}

}  // namespace calc
