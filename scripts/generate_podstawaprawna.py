#!/usr/bin/env python3
"""Writes calc/resources/2018/podstawaprawna, the legal-basis and help document
of the 2018 library, from the texts and rules below.

Usage (from the repository root): scripts/generate_podstawaprawna.py

The element keys are the names the PIT-36/PIT-37 transfer maps give their
positions (the second-to-last part of each analytic path); each key gets the
texts of the first rule whose pattern it matches. The texts are abridged
summaries of the provisions, not their official wording; provisions whose
content is not summarised here carry their article reference only. GUIDs are
derived from the text names, so they stay the same between runs.
"""
import pathlib, re, uuid

ROOT = pathlib.Path(__file__).resolve().parent.parent
MAPS = ["calc/maps/pit37_rows.cpp", "calc/maps/pit36_rows_header_income.cpp",
        "calc/maps/pit36_rows_tax.cpp"]
OUT = ROOT / "calc/resources/2018/podstawaprawna"


def map_keys():
    """The element keys of every analytic path of the maps, sorted."""
    source = "".join((ROOT / m).read_text(encoding="utf-8") for m in MAPS)
    # adjacent string literals written over several lines form one path
    source = re.sub(r'"\s*"', "", source.replace("\n", " "))
    paths = re.findall(r'"([A-Za-z0-9_.]*\.[A-Za-z]*)"', source)
    return sorted({p.split(".")[-2] for p in paths})

NS = uuid.UUID('6d3b8c5e-2f1a-4c67-9a1e-5b0f3c2d7e41')
def g(name): return str(uuid.uuid5(NS, name)).upper()

U = "PDOF"; O = "OP"
# (id, act, html, footnote ids) in the order of the acts
texts = [
 ("tytul", U, "<b>Ustawa z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych</b> (przepisy w skrócie, według stanu na rok podatkowy 2018)", []),
 ("a6u2", U, "<b>Art. 6 ust. 2.</b> Małżonkowie pozostający przez cały rok podatkowy w związku małżeńskim i we wspólności majątkowej mogą być, na wniosek wyrażony we wspólnym zeznaniu rocznym, opodatkowani łącznie od sumy swoich dochodów; podatek określa się wtedy w podwójnej wysokości podatku obliczonego od połowy łącznych dochodów małżonków.", []),
 ("a6u4", U, "<b>Art. 6 ust. 4.</b> Osoby samotnie wychowujące w roku podatkowym dzieci, o których mowa w tym przepisie, mogą obliczać podatek w podwójnej wysokości podatku obliczonego od połowy swoich dochodów.", []),
 ("a7u1", U, "<b>Art. 7 ust. 1.</b> Dochody małoletnich dzieci, z wyjątkami wymienionymi w tym przepisie, dolicza się do dochodów rodziców.", []),
 ("a9u1", U, "<b>Art. 9 ust. 1.</b> Opodatkowaniu podatkiem dochodowym podlegają wszelkiego rodzaju dochody, z wyjątkiem dochodów wymienionych w art. 21, 52, 52a i 52c oraz dochodów, od których zaniechano poboru podatku.", []),
 ("a9u2", U, "<b>Art. 9 ust. 2.</b> Dochodem ze źródła przychodów jest nadwyżka sumy przychodów z tego źródła nad kosztami ich uzyskania osiągnięta w roku podatkowym. Jeżeli koszty uzyskania przekraczają sumę przychodów, różnica jest stratą ze źródła przychodów.", []),
 ("a9u3", U, "<b>Art. 9 ust. 3.</b> O wysokość straty ze źródła przychodów poniesionej w roku podatkowym podatnik może obniżyć dochód uzyskany z tego źródła w najbliższych kolejno po sobie następujących pięciu latach podatkowych, w granicach określonych w tym przepisie.", []),
 ("a10u1", U, "<b>Art. 10 ust. 1.</b> Źródłami przychodów są między innymi: 1) stosunek służbowy, stosunek pracy, praca nakładcza, spółdzielczy stosunek pracy, emerytura lub renta; 2) działalność wykonywana osobiście; 3) pozarolnicza działalność gospodarcza; 4) działy specjalne produkcji rolnej; 6) najem, podnajem, dzierżawa, poddzierżawa oraz inne umowy o podobnym charakterze; 7) kapitały pieniężne i prawa majątkowe; 8) odpłatne zbycie nieruchomości, praw i innych rzeczy na warunkach określonych w tym przepisie; 9) inne źródła.", []),
 ("a12u1", U, "<b>Art. 12 ust. 1.</b> Za przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej i spółdzielczego stosunku pracy uważa się wszelkiego rodzaju wypłaty pieniężne oraz wartość pieniężną świadczeń w naturze bądź ich ekwiwalenty, bez względu na źródło finansowania tych wypłat i świadczeń.", []),
 ("a13", U, "<b>Art. 13.</b> Za przychody z działalności wykonywanej osobiście uważa się przychody wymienione w tym przepisie, między innymi z osobiście wykonywanej działalności artystycznej, literackiej, naukowej i sportowej, z pełnienia funkcji w organach osób prawnych oraz z umów zlecenia i umów o dzieło zawartych na warunkach w nim określonych.", []),
 ("a14u1", U, "<b>Art. 14 ust. 1.</b> Za przychód z pozarolniczej działalności gospodarczej uważa się kwoty należne, choćby nie zostały jeszcze faktycznie otrzymane, po odliczeniu wartości zwróconych towarów, udzielonych bonifikat i skont.", []),
 ("a18", U, "<b>Art. 18.</b> Za przychód z praw majątkowych uważa się w szczególności przychody z praw autorskich i praw pokrewnych, praw do projektów wynalazczych, praw do topografii układów scalonych, znaków towarowych i wzorów zdobniczych, w tym również z odpłatnego zbycia tych praw.", []),
 ("a20u1", U, "<b>Art. 20 ust. 1.</b> Za przychody z innych źródeł uważa się w szczególności kwoty wymienione w tym przepisie, między innymi zasiłki pieniężne z ubezpieczenia społecznego i stypendia.", []),
 ("a20u1ba", U, "<b>Art. 20 ust. 1ba.</b> Za przychody z innych źródeł uważa się również przychody z działalności, o której mowa w art. 5 ust. 1 ustawy – Prawo przedsiębiorców (działalność niewymagająca rejestracji).", []),
 ("a21u1", U, "<b>Art. 21 ust. 1.</b> Wolne od podatku dochodowego są przychody i dochody wymienione w tym przepisie.", []),
 ("a21u1p63a", U, "<b>Art. 21 ust. 1 pkt 63a.</b>", []),
 ("a21u1p63b", U, "<b>Art. 21 ust. 1 pkt 63b.</b>", []),
 ("a22u2", U, "<b>Art. 22 ust. 2.</b> Koszty uzyskania przychodów ze stosunku służbowego, stosunku pracy, pracy nakładczej i spółdzielczego stosunku pracy wynoszą: 1) 111,25 zł miesięcznie, a za rok podatkowy nie więcej niż 1335 zł – przy jednym stosunku; 2) nie więcej niż 2002,05 zł za rok podatkowy – przy dwóch lub więcej stosunkach; 3) 139,06 zł miesięcznie, a za rok podatkowy nie więcej niż 1668,72 zł – gdy miejsce stałego lub czasowego zamieszkania podatnika jest położone poza miejscowością, w której znajduje się zakład pracy, a podatnik nie otrzymuje dodatku za rozłąkę; 4) nie więcej niż 2502,56 zł za rok podatkowy – przy dwóch lub więcej stosunkach w warunkach określonych w pkt 3.", []),
 ("a22u9", U, "<b>Art. 22 ust. 9.</b> Koszty uzyskania niektórych przychodów, między innymi z praw autorskich i praw pokrewnych oraz z działalności wykonywanej osobiście, określa się procentowo od przychodu na zasadach tego przepisu; w szczególności z tytułu korzystania przez twórców z praw autorskich i artystów wykonawców z praw pokrewnych lub rozporządzania przez nich tymi prawami koszty wynoszą 50% przychodu, obliczonego po odliczeniu składek na ubezpieczenia społeczne.", []),
 ("a22u9a", U, "<b>Art. 22 ust. 9a.</b> Łączne koszty uzyskania przychodów w wysokości 50% w roku podatkowym nie mogą przekroczyć kwoty stanowiącej górną granicę pierwszego przedziału skali podatkowej (85 528 zł).", ["p_skala"]),
 ("a25au1", U, "<b>Art. 25a ust. 1.</b>", []),
 ("a26u1", U, "<b>Art. 26 ust. 1.</b> Podstawę obliczenia podatku stanowi dochód ustalony zgodnie z przepisami ustawy, po odliczeniu kwot wymienionych w tym przepisie, między innymi składek na ubezpieczenia społeczne (pkt 2), wpłat na indywidualne konto zabezpieczenia emerytalnego, wydatków na cele rehabilitacyjne, wydatków na użytkowanie sieci Internet i darowizn.", []),
 ("a26u1p2", U, "<b>Art. 26 ust. 1 pkt 2.</b> Od dochodu odlicza się zapłacone w roku podatkowym składki określone w ustawie o systemie ubezpieczeń społecznych na ubezpieczenia emerytalne i rentowe podatnika oraz na jego ubezpieczenia chorobowe i wypadkowe, jeżeli nie zostały zaliczone do kosztów uzyskania przychodów.", []),
 ("a26b", U, "<b>Art. 26b.</b>", []),
 ("a26e", U, "<b>Art. 26e.</b> Podatnik uzyskujący przychody z pozarolniczej działalności gospodarczej może odliczyć od podstawy obliczenia podatku koszty kwalifikowane poniesione na działalność badawczo-rozwojową, na zasadach tego przepisu.", []),
 ("a26ea", U, "<b>Art. 26ea.</b>", []),
 ("a27u1", U, "<b>Art. 27 ust. 1.</b> Podatek dochodowy, z zastrzeżeniem art. 29–30f, pobiera się od podstawy jego obliczenia według skali: do 85 528 zł – 18% minus kwota zmniejszająca podatek; ponad 85 528 zł – 15 395,04 zł + 32% nadwyżki ponad 85 528 zł.", ["p_kwota"]),
 ("a27u8", U, "<b>Art. 27 ust. 8.</b> Jeżeli podatnik uzyskuje poza granicami Rzeczypospolitej Polskiej dochody, które na podstawie umowy o unikaniu podwójnego opodatkowania podlegają opodatkowaniu w obcym państwie, podatek zapłacony w obcym państwie odlicza się od podatku obliczonego od łącznej sumy dochodów, w granicach określonych w tym przepisie (metoda proporcjonalnego odliczenia).", []),
 ("a27u9", U, "<b>Art. 27 ust. 9 i 9a.</b> Dochody zwolnione od podatku na podstawie umowy o unikaniu podwójnego opodatkowania dolicza się do pozostałych dochodów wyłącznie w celu ustalenia stopy procentowej podatku (metoda wyłączenia z progresją).", []),
 ("a27a", U, "<b>Art. 27a.</b>", []),
 ("a27b", U, "<b>Art. 27b ust. 1.</b> Podatek obniża się o kwotę składki na ubezpieczenie zdrowotne opłaconej w roku podatkowym; kwota obniżenia nie może przekroczyć 7,75% podstawy wymiaru tej składki.", []),
 ("a27f", U, "<b>Art. 27f.</b> Od podatku odlicza się kwotę na każde wychowywane dziecko, w granicach określonych w tym przepisie: 92,67 zł miesięcznie na pierwsze i drugie dziecko, 166,67 zł na trzecie i 225,00 zł na czwarte i każde kolejne; przy jednym dziecku – jeżeli dochody nie przekroczyły 112 000 zł (56 000 zł dla osoby niepozostającej w związku małżeńskim).", []),
 ("a27fu8", U, "<b>Art. 27f ust. 8.</b> Jeżeli kwota odliczenia na dzieci jest wyższa od podatku, podatnikowi przysługuje kwota stanowiąca różnicę, nie wyższa niż łączna kwota zapłaconych w roku podatkowym składek na ubezpieczenia społeczne i zdrowotne podlegających odliczeniu.", []),
 ("a29", U, "<b>Art. 29.</b>", []),
 ("a30au1", U, "<b>Art. 30a ust. 1 pkt 1–5.</b>", []),
 ("a30au9", U, "<b>Art. 30a ust. 9.</b>", []),
 ("a30g", U, "<b>Art. 30g.</b> Podatek od przychodów ze środków trwałych będących budynkami, na zasadach tego przepisu.", []),
 ("a32", U, "<b>Art. 32.</b> Zakłady pracy, jako płatnicy, obowiązane są obliczać i pobierać w ciągu roku zaliczki na podatek od dochodów ze stosunku pracy.", []),
 ("a34", U, "<b>Art. 34.</b> Organy rentowe, jako płatnicy, obowiązane są obliczać i pobierać w ciągu roku zaliczki na podatek od wypłacanych emerytur i rent.", []),
 ("a41u1", U, "<b>Art. 41 ust. 1.</b> Płatnicy pobierają zaliczki na podatek od dochodów wymienionych w tym przepisie, między innymi z działalności wykonywanej osobiście.", []),
 ("a44u1", U, "<b>Art. 44 ust. 1.</b> Podatnicy osiągający dochody z pozarolniczej działalności gospodarczej oraz z najmu, podnajmu, dzierżawy i innych umów o podobnym charakterze są obowiązani bez wezwania wpłacać zaliczki na podatek dochodowy, na zasadach tego przepisu.", []),
 ("a44u7a", U, "<b>Art. 44 ust. 7a.</b>", []),
 ("a45u1", U, "<b>Art. 45 ust. 1.</b> Podatnicy są obowiązani składać urzędom skarbowym zeznanie, według ustalonego wzoru, o wysokości osiągniętego dochodu (poniesionej straty) w roku podatkowym w terminie do dnia 30 kwietnia roku następującego po roku podatkowym.", []),
 ("a45u3c", U, "<b>Art. 45 ust. 3c.</b>", []),
 ("a45u4", U, "<b>Art. 45 ust. 4.</b> W terminie złożenia zeznania podatnicy są obowiązani wpłacić różnicę między podatkiem należnym od dochodu wykazanego w zeznaniu a sumą należnych zaliczek.", []),
 ("a45c", U, "<b>Art. 45c ust. 1.</b> Naczelnik urzędu skarbowego, na wniosek podatnika zawarty w zeznaniu podatkowym złożonym w terminie, przekazuje na rzecz jednej organizacji pożytku publicznego, wybranej przez podatnika z wykazu, kwotę nieprzekraczającą 1% podatku należnego wynikającego z zeznania, po jej zaokrągleniu do pełnych dziesiątek groszy w dół.", []),
 ("otytul", O, "<b>Ustawa z dnia 29 sierpnia 1997 r. – Ordynacja podatkowa</b> (przepisy w skrócie)", []),
 ("oa77b", O, "<b>Art. 77b.</b> Zwrot podatku następuje na rachunek bankowy podatnika wskazany w zeznaniu lub w zgłoszeniu identyfikacyjnym, na zasadach tego przepisu.", []),
 ("oa81", O, "<b>Art. 81 § 1.</b> Jeżeli odrębne przepisy nie stanowią inaczej, podatnicy, płatnicy i inkasenci mogą skorygować uprzednio złożoną deklarację. § 2. Skorygowanie deklaracji następuje przez złożenie korygującej deklaracji.", []),
]
# footnotes of the act (a footnote container after its texts)
footnotes = [
 ("p_kwota", U, "Kwota zmniejszająca podatek wynosi w roku 2018: 1440 zł przy podstawie do 8000 zł; 1440 zł pomniejszone o kwotę obliczoną według wzoru 883 zł 98 gr × (podstawa − 8000 zł) ÷ 5000 zł przy podstawie od 8000 zł do 13 000 zł; 556 zł 02 gr przy podstawie od 13 000 zł do 85 528 zł; 556 zł 02 gr pomniejszone o kwotę obliczoną według wzoru 556 zł 02 gr × (podstawa − 85 528 zł) ÷ 41 472 zł przy podstawie od 85 528 zł do 127 000 zł; 0 zł przy podstawie ponad 127 000 zł.", ["p_skala"]),
 ("p_skala", U, "Górna granica pierwszego przedziału skali podatkowej wynosi 85 528 zł.", []),
]
ids = {t[0] for t in texts}
# help texts
helps = [
 ("h_sposob", "Sposób opodatkowania: wspólnie z małżonkiem można rozliczyć się, gdy przez cały rok podatkowy trwał związek małżeński i wspólność majątkowa; osoba samotnie wychowująca dziecko zaznacza swój wariant wraz z załącznikiem o dzieciach."),
 ("h_koszty", "Koszty uzyskania przychodów ze stosunku pracy: wybierz liczbę stosunków pracy i to, czy dojeżdżasz do pracy spoza miejscowości zakładu pracy. Program stosuje limity roczne z art. 22 ust. 2 ustawy."),
 ("h_skladki", "Składki na ubezpieczenia społeczne odlicza się od dochodu, a składkę na ubezpieczenie zdrowotne – od podatku, w granicach 7,75% podstawy jej wymiaru. Kwoty są zwykle podane w informacji PIT-11."),
 ("h_opp", "Numer KRS organizacji pożytku publicznego podaj w postaci dziesięciu cyfr, z zerami na początku. Nazwę organizacji program odczyta z wykazu organizacji uprawnionych do 1% podatku."),
 ("h_korekta", "Korektę zeznania składa się przez złożenie zeznania korygującego z zaznaczonym celem złożenia „korekta zeznania”."),
]
# references: key pattern (regex on the element key without "N") -> text ids
rules = [
 (r"SposOpodatk|OpodatkowIndywidualne|OpodatkowWspolnie", ["a6u2"], ["h_sposob"]),
 (r"OpodatkowJakoOsSamotnieWychowDzieci", ["a6u4"], ["h_sposob"]),
 (r"MaloletnichDzieci", ["a7u1"], []),
 (r"^ZlozenieZeznania$|^UrzadSkarbowy$", ["a45u1"], []),
 (r"^KorektaZeznania$", ["oa81"], ["h_korekta"]),
 (r"StratyZLatUbieglych|StratNieodliczPrzezZmarlPrzeds", ["a9u3"], []),
 (r"Strata", ["a9u2"], []),
 (r"PrzychSP50ProcKoszty|KosztySP50Proc|ppKosztySPAutorskie|Prawa50Proc|KosztyPrawa50Proc", ["a22u9", "a22u9a"], []),
 (r"KosztySP|BezDojazdu|ZDojazdem|ZJednegoSP|ZWieluSP|DodatekZaRozlake|ZJednegoStosunkuPrawnego|ZKilkuStosunkowPrawnych", ["a22u2"], ["h_koszty"]),
 (r"PrzychSP|DochodSP", ["a10u1", "a12u1", "a9u2"], []),
 (r"ZalSP", ["a32"], []),
 (r"ZalEmer", ["a34"], []),
 (r"Emer", ["a10u1", "a9u2"], []),
 (r"KosztyDzialOsob", ["a13", "a22u9"], []),
 (r"ZalDzialOsob", ["a41u1"], []),
 (r"DzialOsob", ["a10u1", "a13", "a9u2"], []),
 (r"DzialNierejestrArt20Ust1ba", ["a20u1ba", "a9u2"], []),
 (r"Prawa", ["a10u1", "a18", "a9u2"], []),
 (r"InneZrodla", ["a10u1", "a20u1", "a9u2"], []),
 (r"OdplatZbycInnychRzeczy", ["a10u1", "a9u2"], []),
 (r"Art44Ust7a", ["a44u7a"], []),
 (r"ZalDG|ZalNajem|ZalDSPR|Art44Ust1", ["a44u1"], []),
 (r"KwotyWplywNaZmniejszenieStraty", ["a9u2"], []),
 (r"DG$|DG[A-Z]|DGZwol|Najem|DSPR", ["a10u1", "a14u1", "a9u2"], []),
 (r"Art21Ust1pkt63a", ["a21u1p63a"], []),
 (r"Art21Ust1pkt63b", ["a21u1p63b"], []),
 (r"DochodZwolnionyOdPodatku", ["a21u1"], []),
 (r"MetProporcjon", ["a27u8"], []),
 (r"DochodyOsiagnieteZaGranica", ["a27u9"], []),
 (r"PodatekZaplaconyZaGranica", ["a27u8"], []),
 (r"Art30aUst9|RoznicaPomZryczPodAPodZaplZaGranica", ["a30au9"], []),
 (r"Art30aUst1Pkt1_5", ["a30au1"], []),
 (r"ZryczPodDochArt29_30_30a", ["a29", "a30au1"], []),
 (r"Art30g", ["a30g"], []),
 (r"Art26ea", ["a26ea"], []),
 (r"KosztKwalifik", ["a26e"], []),
 (r"Art25aUst1", ["a25au1"], []),
 (r"Art45Ust3c", ["a45u3c"], []),
 (r"Razem(Przych|Koszty|Dochod)|^PIT36PIT37_RazemDochod$", ["a9u1", "a9u2"], []),
 (r"SkladNaUbezpSpoleczIZdrow|ppSkladNaUbezp(Spolecz|Zdrow)PIT", ["a27fu8"], ["h_skladki"]),
 (r"ZagranicznaSkladkaZUS", ["a26u1"], ["h_skladki"]),
 (r"SkladkaZUS|SkladNaUbezpSpolecz", ["a26u1p2"], ["h_skladki"]),
 (r"SkladkaZdrowotna|SkladNaUbezpZdrow|ZagraniczneSkladkaZdrowotna", ["a27b"], ["h_skladki"]),
 (r"OdsetkiOdKredytu", ["a26b"], []),
 (r"Mieszk.*Dochod|MieszkDoOdliczeniaWLatach", ["a26u1"], []),
 (r"Mieszk.*Podat", ["a27a"], []),
 (r"OdliczeniaOdDochodu", ["a26u1"], []),
 (r"KwDodatkZwrotUlgaNaDzieci|ObliczKwDodatkZwrotUlgaNaDzieci", ["a27fu8"], []),
 (r"OdliczeniaOdPodatku", ["a27b", "a27f"], []),
 (r"PodstawaObliczeniaPodatku|DochodDoOpodatkowania|DochodPoOdliczen|DodatkowaObnizkaDochod|KwotyWplywNaZwiekszeniePodstOpod", ["a26u1"], []),
 (r"ObliczonyPodatek|^PIT36_Podatek$", ["a27u1"], []),
 (r"PodatekPoOdliczeniach", ["a27u1", "a27b"], []),
 (r"PodatekNalezny", ["a27u1", "a27b", "a27f"], []),
 (r"RazemZal|SumaNaleznychZaliczek|SumaWplaconychZaliczek|KwotaDoZaplaty|Nadplata|RoznicaPom|KwDoZaplaty", ["a45u4"], []),
 (r"KRSOPP|NazwaOPP|WnioskowanaKwotaOPP|CelSzczegolowyOPP|PrzekazanieOPPDanych", ["a45c"], ["h_opp"]),
 (r"PIT37_(KodSWIFT|KrajSiedzibyBankuOddz|NumerIBAN|PosiadaczRachunku|PodatnikZglaszajRachunek|MalzonekZglaszajRachunek)", ["oa77b"], []),
]
keys = map_keys()
refer = {}; pliki = {}
for k in keys:
    for pat, tids, hids in rules:
        if re.search(pat, k):
            refer[k] = tids; pliki[k] = hids
            break
def cd(s): return "<![CDATA[" + s + "]]>"
out = ['<?xml version="1.0" encoding="utf-8"?>', '<!-- Legal basis and help texts of the PIT-36 and PIT-37 positions: abridged summaries of the provisions, not their official wording. -->', "<PodstawaPrawnaPomoc>", " <PodstawaPrawna>"]
foot = {f[0]: f for f in footnotes}
for act in (U, O):
    out.append(f'  <ElemAkt{act} EaGuid="{{{g("akt"+act)}}}" IdUstawy="{act}"><Rodzaj>TABELA</Rodzaj>')
    for tid, a, body, fns in texts:
        if a != act: continue
        fn = "\n".join("{" + g(f) + "}" for f in fns)
        out.append(f'   <Elem{tid} EaGuid="{{{g(tid)}}}" IdUstawy="{a}"><Rodzaj>TEKST</Rodzaj>{cd(body)}' + (cd(fn) if fn else "") + f'</Elem{tid}>')
    fs = [f for f in footnotes if f[1] == act]
    if fs:
        out.append(f'   <ElemPrzypisy{act} EaGuid="{{{g("przypisy"+act)}}}" IdUstawy="{act}"><Rodzaj>PRZYPIS</Rodzaj><Childs>')
        for fid, a, body, fns in fs:
            fn = "\n".join("{" + g(f) + "}" for f in fns)
            out.append(f'    <Elem{fid} EaGuid="{{{g(fid)}}}" IdUstawy="{a}">{cd(body)}' + (cd(fn) if fn else "") + f'</Elem{fid}>')
        out.append('   </Childs></ElemPrzypisy' + act + '>')
    out.append(f'  </ElemAkt{act}>')
out.append(" </PodstawaPrawna>")
out.append(" <PlikiPomocy>")
for hid, body in helps:
    out.append(f'  <Elem{hid} EaGuid="{{{g(hid)}}}" IdUstawy="POMOC"><Rodzaj>TEKST</Rodzaj>{cd(body)}</Elem{hid}>')
out.append(" </PlikiPomocy>")
def title_of(tid):
    return "tytul" if dict((t[0], t[1]) for t in texts)[tid] == U else "otytul"
for sec, table, with_title in (("ReferPodstawa", refer, True), ("ReferPliki", pliki, False)):
    out.append(f" <{sec}>")
    for k in keys:
        tids = table.get(k) or []
        if not tids: continue
        lst = []
        if with_title:
            for t in tids:
                tt = title_of(t)
                if tt not in lst: lst.append(tt)
        lst += tids
        # each act's title then its texts
        if with_title:
            lst = sorted(set(lst), key=lambda t: [x[0] for x in texts].index(t))
        refs = "".join(f"<N{g(t)}/>" for t in lst)
        out.append(f"  <N{k}>{refs}</N{k}>")
    out.append(f" </{sec}>")
out.append("</PodstawaPrawnaPomoc>")
OUT.write_text("\n".join(out) + "\n", encoding="utf-8")
unmatched = [k for k in keys if k not in refer]
print(f"{len(keys)} element keys, {len(refer)} with legal texts; without: {' '.join(unmatched)}")
