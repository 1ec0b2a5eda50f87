<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>main</name>
    <message>
        <source>Rivek! cannot start: the system lets it open too few files at once (it needs %1 besides those open). Raise the limit (ulimit -n) and start it again.
</source>
        <translation>A Rivek! nem tud elindulni: a rendszer túl kevés fájlt enged neki egyszerre megnyitni (a már megnyitottakon kívül még %1 kell). Emelje meg a korlátot (ulimit -n), és indítsa újra.
</translation>
    </message>
    <message>
        <source>Rivek! cannot start: the system gives it too little memory to start its threads. Raise the limit (ulimit -v) and start it again.
</source>
        <translation>A Rivek! nem tud elindulni: a rendszer túl kevés memóriát ad neki a szálai elindításához. Emelje meg a korlátot (ulimit -v), és indítsa újra.
</translation>
    </message>
    <message>
        <source>Drill verbs of motion with verbal prefixes, for learners of Hungarian.</source>
        <translation>Igekötős mozgásigék gyakorlása magyarul tanulóknak.</translation>
    </message>
    <message>
        <source>Rivek! needs a graphical desktop (X11 or Wayland), and none was found.
</source>
        <translation>A Rivek! programnak grafikus asztali környezet kell (X11 vagy Wayland), de nem található ilyen.
</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos; from %2: a seed is a whole number from 0 to %3.
</source>
        <translation>Érvénytelen kezdőérték (&apos;%1&apos;, forrás: %2): a kezdőérték 0 és %3 közötti egész szám.
</translation>
    </message>
    <message>
        <source>Draws the items from this seed, so that a run can be replayed; %1 does the same.</source>
        <translation>Ebből a kezdőértékből sorsolja a feladatokat, így egy menet megismételhető; a %1 ugyanezt teszi.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>szám</translation>
    </message>
</context>
<context>
    <name>rivek::AboutBox</name>
    <message>
        <source>  About Rivek!</source>
        <translation>  A Rivek! névjegye</translation>
    </message>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <translation>(Magyar mint idegen nyelv)</translation>
    </message>
    <message>
        <source>Based on a course book of Hungarian for foreigners</source>
        <translation>Egy külföldieknek szóló magyar nyelvkönyv alapján</translation>
    </message>
    <message>
        <source>The Rivek! authors
Example City, 2026</source>
        <translation>A Rivek! szerzői
Example City, 2026</translation>
    </message>
    <message>
        <source>Rivek! emblem</source>
        <translation>Rivek!-embléma</translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <translation>További információ itt:</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>További információ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Rivek! is the first (trial) version of one part of a larger multimedia package for learners of Hungarian. The package is being developed on the basis of a course book of Hungarian for foreigners, written by two teachers of the language and published by Example Press (2024-2026).</source>
        <translation>A Rivek! egy nagyobb, magyarul tanulóknak szóló multimédiás csomag egyik részének első (próba)változata. A csomag egy külföldieknek szóló magyar nyelvkönyv alapján készül, amelyet a nyelv két tanára írt, és az Example Press adott ki (2024-2026).</translation>
    </message>
    <message>
        <source>Rivek! is freeware: you can download it from %1, and you may copy it and pass it on freely, provided that you do not change it and charge nothing for it. It is an ordinary desktop application and needs nothing else to run.</source>
        <translation>A Rivek! ingyenes program. Letöltheti innen: %1; szabadon másolhatja és továbbadhatja, feltéve, hogy nem változtat rajta, és nem kér érte pénzt. Közönséges asztali alkalmazás, a futásához semmi másra nincs szükség.</translation>
    </message>
    <message>
        <source>If you have remarks or suggestions, or simply want to let us know that you use Rivek!, please write to us:</source>
        <translation>Ha észrevétele vagy javaslata van, vagy csak jelezni szeretné, hogy használja a Rivek! programot, írjon nekünk:</translation>
    </message>
    <message>
        <source>About Rivek!</source>
        <translation>A Rivek! névjegye</translation>
    </message>
</context>
<context>
    <name>rivek::DayOutWindow</name>
    <message>
        <source>Previous picture: %1</source>
        <translation>Előző kép: %1</translation>
    </message>
    <message>
        <source>No previous picture</source>
        <translation>Nincs előző kép</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Nincs kép</translation>
    </message>
    <message>
        <source>Next picture: %1</source>
        <translation>Következő kép: %1</translation>
    </message>
    <message>
        <source>No next picture</source>
        <translation>Nincs következő kép</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Előző kép</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Következő kép</translation>
    </message>
    <message>
        <source>Show the previous picture</source>
        <translation>Az előző kép megjelenítése</translation>
    </message>
    <message>
        <source>Show the next picture</source>
        <translation>A következő kép megjelenítése</translation>
    </message>
</context>
<context>
    <name>rivek::DrillState</name>
    <message>
        <source>1. Put in the right verb forms.</source>
        <translation>1. Írja be a helyes igealakokat.</translation>
    </message>
    <message>
        <source>2a. Answer the question according to the sign.</source>
        <translation>2a. Válaszoljon a kérdésre a jel szerint.</translation>
    </message>
    <message>
        <source>2a. Answer the questions.</source>
        <translation>2a. Válaszoljon a kérdésekre.</translation>
    </message>
    <message>
        <source>2a. Answer the questions according to the sign.</source>
        <translation>2a. Válaszoljon a kérdésekre a jel szerint.</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Kezdés</translation>
    </message>
</context>
<context>
    <name>rivek::DrillWindow</name>
    <message>
        <source>Right: %1</source>
        <translation>Helyes: %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>first person singular</source>
        <translation>egyes szám első személy</translation>
    </message>
    <message>
        <source>second person singular</source>
        <translation>egyes szám második személy</translation>
    </message>
    <message>
        <source>third person singular</source>
        <translation>egyes szám harmadik személy</translation>
    </message>
    <message>
        <source>third person singular, formal</source>
        <translation>egyes szám harmadik személy, magázó</translation>
    </message>
    <message>
        <source>first person plural</source>
        <translation>többes szám első személy</translation>
    </message>
    <message>
        <source>second person plural</source>
        <translation>többes szám második személy</translation>
    </message>
    <message>
        <source>third person plural</source>
        <translation>többes szám harmadik személy</translation>
    </message>
    <message>
        <source>third person plural, formal</source>
        <translation>többes szám harmadik személy, magázó</translation>
    </message>
    <message>
        <source>yes sign</source>
        <translation>igen jel</translation>
    </message>
    <message>
        <source>no sign</source>
        <translation>nem jel</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>person, then the verb</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sol&amp;ution</source>
        <translation>&amp;Megoldás</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Megoldott mondatok</translation>
    </message>
    <message>
        <source>Transcript scroll bar</source>
        <translation>A megoldott mondatok görgetősávja</translation>
    </message>
    <message>
        <source>Before the gap</source>
        <translation>Az üres hely előtt</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Válasz</translation>
    </message>
    <message>
        <source>After the gap</source>
        <translation>Az üres hely után</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Tovább</translation>
    </message>
    <message>
        <source>If you want to practise with an extended variant of this exercise, click the &quot;Plus&quot; button.</source>
        <translation>Ha a feladat bővített változatával szeretne gyakorolni, kattintson a „Plusz” gombra.</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation>&amp;Plusz</translation>
    </message>
    <message>
        <source>Right: %1 %2</source>
        <translation>Helyes: %1 %2</translation>
    </message>
    <message>
        <source>The correct solution is: </source>
        <translation>A helyes megoldás: </translation>
    </message>
</context>
<context>
    <name>rivek::MainMenu</name>
    <message>
        <source>Choose an exercise and click the icon</source>
        <translation>Kattintson a kívánt feladat képére</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Névjegy...</translation>
    </message>
    <message>
        <source>&amp;How to ...</source>
        <translation>Ú&amp;tmutató ...</translation>
    </message>
    <message>
        <source>How to ...</source>
        <translation>Útmutató</translation>
    </message>
</context>
<context>
    <name>rivek::Slips</name>
    <message>
        <source>where to?</source>
        <translation>hová?</translation>
    </message>
    <message>
        <source>where?</source>
        <translation>hol?</translation>
    </message>
    <message>
        <source>where from?</source>
        <translation>honnan?</translation>
    </message>
    <message>
        <source>when?</source>
        <translation>mikor?</translation>
    </message>
    <message>
        <source>after &quot;nem&quot; it goes behind the verb</source>
        <translation>a „nem” után az ige mögé kerül</translation>
    </message>
    <message>
        <source>the stressed word before the verb takes its place</source>
        <translation>az ige előtti hangsúlyos szó a helyére lép</translation>
    </message>
    <message>
        <source>with nothing stressed before the verb it stays in front</source>
        <translation>ha az ige előtt nincs hangsúlyos szó, elöl marad</translation>
    </message>
    <message>
        <source>Only capital and small letters differ.</source>
        <translation>Csak a kis- és nagybetűk térnek el.</translation>
    </message>
    <message>
        <source>Only the accents differ, in &quot;%1&quot;: a mark is missing.</source>
        <translation>Csak az ékezetek térnek el („%1”): hiányzik egy ékezet.</translation>
    </message>
    <message>
        <source>Only the accents differ, in &quot;%1&quot;: a mark is too many.</source>
        <translation>Csak az ékezetek térnek el („%1”): eggyel több az ékezet.</translation>
    </message>
    <message>
        <source>Only the accents differ, in &quot;%1&quot;: a long and a short vowel are swapped.</source>
        <translation>Csak az ékezetek térnek el („%1”): egy hosszú és egy rövid magánhangzó felcserélődött.</translation>
    </message>
    <message>
        <source>Only the accents differ, in &quot;%1&quot;.</source>
        <translation>Csak az ékezetek térnek el, itt: „%1”.</translation>
    </message>
    <message>
        <source>Only a blank is missing, in &quot;%1&quot;.</source>
        <translation>Csak egy szóköz hiányzik, itt: „%1”.</translation>
    </message>
    <message>
        <source>Only a blank is too many, in &quot;%1&quot;.</source>
        <translation>Csak eggyel több a szóköz, itt: „%1”.</translation>
    </message>
    <message>
        <source>Only a hyphen is missing, in &quot;%1&quot;.</source>
        <translation>Csak egy kötőjel hiányzik, itt: „%1”.</translation>
    </message>
    <message>
        <source>Only blanks or hyphens differ.</source>
        <translation>Csak a szóközök vagy a kötőjelek térnek el.</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; belongs after the verb here: %2.</source>
        <translation>Az igekötő („%1”) itt az ige után áll: %2.</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; belongs before the verb here: %2.</source>
        <translation>Az igekötő („%1”) itt az ige előtt áll: %2.</translation>
    </message>
    <message>
        <source>The ending is that of &quot;%1&quot;.</source>
        <translation>Ez a végződés ehhez a személyhez tartozik: „%1”.</translation>
    </message>
    <message>
        <source>The ending is that of &quot;%1&quot;; the item asks for &quot;%2&quot;.</source>
        <translation>Ez a végződés ehhez a személyhez tartozik: „%1”; a feladat ezt kéri: „%2”.</translation>
    </message>
    <message>
        <source>This form fits &quot;%1&quot;, not the subject chosen, &quot;%2&quot;.</source>
        <translation>Ez az alak ehhez illik: „%1”, nem a választott alanyhoz („%2”).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; still stands as given: put it in the form the sentence needs.</source>
        <translation>A „%1” még úgy áll, ahogy meg volt adva: tegye olyan alakba, amilyet a mondat kíván.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; answers &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>A toldalék („%1”) erre felel: „%2”, nem erre: „%3”.</translation>
    </message>
</context>
<context>
    <name>rivek::StoryWindow</name>
    <message>
        <source>Right:</source>
        <translation>Helyes:</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Helyes: %1</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Kezdés</translation>
    </message>
    <message>
        <source>Sol&amp;ution</source>
        <translation>&amp;Megoldás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Tovább</translation>
    </message>
    <message>
        <source>The correct solution is: </source>
        <translation>A helyes megoldás: </translation>
    </message>
</context>
<context>
    <name>rivek::Texts</name>
    <message>
        <source>gap</source>
        <translation>üres hely</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>4.  Put in the missing words, prefixes and/or suffixes.</source>
        <translation>4.  Írja be a szavakat, igekötőket és toldalékokat.</translation>
    </message>
    <message>
        <source>In the case of the &quot;-ik&quot; verbs this is an acceptable form but the suffix with &quot;m&quot; is preferable. Correct it.</source>
        <translation>Az „-ik”-es igéknél ez elfogadható alak, de az „m”-es végződés a jobb. Javítsa ki.</translation>
    </message>
    <message>
        <source>3.  Put in the missing              words and suffixes.</source>
        <translation>3.  Írja be a szavakat és toldalékokat.</translation>
    </message>
    <message>
        <source>Nine o&apos;clock: Kati and Péter come out of their house</source>
        <translation>Kilenc óra: Kati és Péter a házuk ajtajában</translation>
    </message>
    <message>
        <source>Kati and Péter go to the car and get in</source>
        <translation>Kati és Péter az autónál</translation>
    </message>
    <message>
        <source>The car drives up a wooded hill</source>
        <translation>Az autó egy erdős domb oldalán, felfelé</translation>
    </message>
    <message>
        <source>Kati and Péter get out of the car by the woods</source>
        <translation>Kati és Péter az autó mellett, az erdő szélén</translation>
    </message>
    <message>
        <source>Kati and Péter walk among the trees</source>
        <translation>Kati és Péter a fák között</translation>
    </message>
    <message>
        <source>Kati and Péter sit on a bench and talk</source>
        <translation>Kati és Péter egy padon</translation>
    </message>
    <message>
        <source>Noon: Kati and Péter go into a buffet</source>
        <translation>Dél: Kati és Péter egy büfé bejáratánál</translation>
    </message>
    <message>
        <source>In the buffet Kati holds a glass, Péter a bottle</source>
        <translation>A büfében: Katinál egy pohár, Péternél egy üveg</translation>
    </message>
    <message>
        <source>Half past twelve: Kati and Péter come out of the buffet</source>
        <translation>Fél egy: Kati és Péter a büfé ajtajában</translation>
    </message>
    <message>
        <source>The car drives down the hill</source>
        <translation>Az autó a domb oldalán, lefelé</translation>
    </message>
    <message>
        <source>The car drives back to the town</source>
        <translation>Az autó úton a város felé</translation>
    </message>
    <message>
        <source>Three o&apos;clock: Kati and Péter go into their house</source>
        <translation>Három óra: Kati és Péter a házuk ajtajában</translation>
    </message>
    <message>
        <source>[gap]</source>
        <translation>[üres hely]</translation>
    </message>
    <message>
        <source>You can type the special Hungarian characters (á, é etc.) on an English keyboard this way: </source>
        <translation>Az ékezetes betűk angol billentyűzeten: </translation>
    </message>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>Sajnos ez hibás. Próbálja újra. Ügyeljen a helyesírásra is.</translation>
    </message>
    <message>
        <source>This exercise has been accomplished. If you want to restart it, click on the &quot;Restart&quot; button.</source>
        <translation>Ezt a feladatot megoldotta. Ha újra szeretné kezdeni, kattintson az „Újra” gombra.</translation>
    </message>
    <message>
        <source>Put in the right verb form.</source>
        <translation>Írja be a helyes igealakot.</translation>
    </message>
    <message>
        <source>(Verbal prefixes and suffixes.)</source>
        <translation>(Igekötők és toldalékok.)</translation>
    </message>
    <message>
        <source>Answer the questions.</source>
        <translation>Válaszoljon a kérdésekre.</translation>
    </message>
    <message>
        <source>(Verbs with prefixes in affirmative and negative sentences.)</source>
        <translation>(Igekötős igék állító és tagadó mondatokban.)</translation>
    </message>
    <message>
        <source>Fill in the gaps with the right verb form.</source>
        <translation>Töltse ki az üres helyeket a helyes igealakkal.</translation>
    </message>
    <message>
        <source>Fill in the gaps according to the pictures.</source>
        <translation>Töltse ki az üres helyeket a képek alapján.</translation>
    </message>
    <message>
        <source>(Verbal and adverbial suffixes)</source>
        <translation>(Igei és határozói toldalékok)</translation>
    </message>
    <message>
        <source>Put in the missing words, prefixes and/or suffixes.</source>
        <translation>Írja be a szavakat, igekötőket és toldalékokat.</translation>
    </message>
    <message>
        <source>Go to exercise 1: %1 %2</source>
        <translation>Ugrás az 1. feladatra: %1 %2</translation>
    </message>
    <message>
        <source>Go to exercise 2a: %1 %2</source>
        <translation>Ugrás a 2a. feladatra: %1 %2</translation>
    </message>
    <message>
        <source>Go to exercise 2b: %1 %2</source>
        <translation>Ugrás a 2b. feladatra: %1 %2</translation>
    </message>
    <message>
        <source>Go to exercise 3: %1 %2</source>
        <translation>Ugrás a 3. feladatra: %1 %2</translation>
    </message>
    <message>
        <source>Go to exercise 4: %1 %2</source>
        <translation>Ugrás a 4. feladatra: %1 %2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2. (%3 közül)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2.</translation>
    </message>
</context>
<context>
    <name>rivek::ui::AccentBar</name>
    <message>
        <source>insert hyphen</source>
        <translation>kötőjel beszúrása</translation>
    </message>
    <message>
        <source>insert %1</source>
        <translation>%1 beszúrása</translation>
    </message>
    <message>
        <source>Insert capital</source>
        <translation>Nagybetű beszúrása</translation>
    </message>
    <message>
        <source>Nothing typed: that gap is solved. Go to an open gap first.</source>
        <translation>Nincs hová írni: ez az üres hely már ki van töltve. Lépjen egy még üres helyre.</translation>
    </message>
    <message>
        <source>Nothing typed: go to the answer box first.</source>
        <translation>Nincs hová írni: előbb lépjen a válaszmezőbe.</translation>
    </message>
</context>
<context>
    <name>rivek::ui::ExerciseFrame</name>
    <message>
        <source>Exercise %1</source>
        <translation>%1. feladat</translation>
    </message>
    <message>
        <source>Key hint shown.</source>
        <translation>Billentyűsúgó látható.</translation>
    </message>
    <message>
        <source>Key hint hidden.</source>
        <translation>Billentyűsúgó elrejtve.</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>Be&amp;zárás</translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <translation>Feladatok:</translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <translation>Ékez&amp;et</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Beá&amp;llítások</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <translation>&amp;Mindig felül</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;How to...</source>
        <translation>Ú&amp;tmutató...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <translation>Ha látni szeretné, hogyan írhatja be angol billentyűzeten a magyar ékezetes betűket (á, é stb.), kattintson az „Ékezet” gombra. Ha el szeretné rejteni, kattintson rá újra.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then click the &quot;Next&quot; button or press the &quot;Enter&quot; key. Go on.</source>
        <translation>Kattintson a „Kezdés” gombra, és írja be a megoldást bármelyik üres helyre. Ezután kattintson a „Tovább” gombra, vagy nyomja meg az Enter billentyűt. Így haladjon végig.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in the gap. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation>Kattintson a „Kezdés” gombra, és írja be a megoldást az üres helyre. Ezután nyomja meg az Enter billentyűt. Így haladjon végig.</translation>
    </message>
    <message>
        <source>Click a letter to type it, Shift+click for the capital. F6 comes here from the answer and goes back.</source>
        <translation>Egy betűre kattintva beírhatja, Shift+kattintással a nagybetűjét. Az F6-tal a válaszból ide léphet, majd vissza.</translation>
    </message>
    <message>
        <source>F6 comes here from the answer and goes back. The arrow keys choose a letter, Enter types it, Shift+Enter its capital, Escape types nothing.</source>
        <translation>Az F6-tal a válaszból ide léphet, majd vissza. A nyílbillentyűkkel betűt választhat, az Enter beírja, a Shift+Enter a nagybetűjét, az Escape nem ír be semmit.</translation>
    </message>
</context>
<context>
    <name>rivek::ui::Listening</name>
    <message>
        <source>&amp;Listen</source>
        <translation>Meg&amp;hallgatás</translation>
    </message>
    <message>
        <source>Says the Hungarian you are working on (F5). F5 again, or any key typed, stops it.</source>
        <translation>Felolvassa a magyar szöveget, amelyen éppen dolgozik (F5). Újabb F5 vagy bármely billentyű leütése leállítja.</translation>
    </message>
    <message>
        <source>Hear the &amp;right answer</source>
        <translation>A helyes válasz &amp;kimondása</translation>
    </message>
    <message>
        <source>After a right answer, says the finished sentence or the solved phrase in Hungarian.</source>
        <translation>Helyes válasz után magyarul kimondja a kész mondatot vagy a megoldott kifejezést.</translation>
    </message>
    <message>
        <source>No Hungarian voice or no sound output was found, so the lesson cannot be heard. Everything else works as before.</source>
        <translation>Nem található magyar hang vagy hangkimenet, ezért a lecke nem hallható. Minden más ugyanúgy működik.</translation>
    </message>
</context>
</TS>
