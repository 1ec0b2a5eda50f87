<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>main</name>
    <message>
        <source>Rivek! cannot start: the system lets it open too few files at once (it needs %1 besides those open). Raise the limit (ulimit -n) and start it again.
</source>
        <translation>Rivek! kann nicht starten: Das System lässt es zu wenige Dateien auf einmal öffnen (es braucht %1 neben den offenen). Erhöhen Sie die Grenze (ulimit -n) und starten Sie es erneut.
</translation>
    </message>
    <message>
        <source>Rivek! cannot start: the system gives it too little memory to start its threads. Raise the limit (ulimit -v) and start it again.
</source>
        <translation>Rivek! kann nicht starten: Das System gibt ihm zu wenig Speicher, um seine Threads zu starten. Erhöhen Sie die Grenze (ulimit -v) und starten Sie es erneut.
</translation>
    </message>
    <message>
        <source>Drill verbs of motion with verbal prefixes, for learners of Hungarian.</source>
        <translation>Ungarische Bewegungsverben mit Präfixen üben, für Ungarischlernende.</translation>
    </message>
    <message>
        <source>Rivek! needs a graphical desktop (X11 or Wayland), and none was found.
</source>
        <translation>Rivek! braucht eine grafische Arbeitsumgebung (X11 oder Wayland), aber es wurde keine gefunden.
</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos; from %2: a seed is a whole number from 0 to %3.
</source>
        <translation>Ungültiger Startwert &apos;%1&apos; aus %2: Ein Startwert ist eine ganze Zahl von 0 bis %3.
</translation>
    </message>
    <message>
        <source>Draws the items from this seed, so that a run can be replayed; %1 does the same.</source>
        <translation>Zieht die Aufgaben aus diesem Startwert, sodass sich ein Durchgang wiederholen lässt; %1 tut dasselbe.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
</context>
<context>
    <name>rivek::AboutBox</name>
    <message>
        <source>  About Rivek!</source>
        <translation>  Über Rivek!</translation>
    </message>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <translation>(Magyar mint idegen nyelv     Ungarisch als Fremdsprache)</translation>
    </message>
    <message>
        <source>Based on a course book of Hungarian for foreigners</source>
        <translation>Nach einem Ungarisch-Lehrbuch für Ausländer</translation>
    </message>
    <message>
        <source>The Rivek! authors
Example City, 2026</source>
        <translation>Die Rivek!-Autoren
Example City, 2026</translation>
    </message>
    <message>
        <source>Rivek! emblem</source>
        <translation>Rivek!-Emblem</translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <translation>Mehr erfahren Sie hier:</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Mehr Informationen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Rivek! is the first (trial) version of one part of a larger multimedia package for learners of Hungarian. The package is being developed on the basis of a course book of Hungarian for foreigners, written by two teachers of the language and published by Example Press (2024-2026).</source>
        <translation>Rivek! ist die erste (Probe-)Version eines Teils eines größeren Multimedia-Pakets für Ungarischlernende. Das Paket entsteht auf der Grundlage eines Ungarisch-Lehrbuchs für Ausländer, geschrieben von zwei Lehrern der Sprache und erschienen bei Example Press (2024-2026).</translation>
    </message>
    <message>
        <source>Rivek! is freeware: you can download it from %1, and you may copy it and pass it on freely, provided that you do not change it and charge nothing for it. It is an ordinary desktop application and needs nothing else to run.</source>
        <translation>Rivek! ist Freeware: Sie können es von %1 herunterladen und frei kopieren und weitergeben, sofern Sie es nicht verändern und nichts dafür verlangen. Es ist ein gewöhnliches Desktop-Programm und braucht sonst nichts, um zu laufen.</translation>
    </message>
    <message>
        <source>If you have remarks or suggestions, or simply want to let us know that you use Rivek!, please write to us:</source>
        <translation>Wenn Sie Anmerkungen oder Vorschläge haben oder uns einfach wissen lassen wollen, dass Sie Rivek! benutzen, schreiben Sie uns bitte:</translation>
    </message>
    <message>
        <source>About Rivek!</source>
        <translation>Über Rivek!</translation>
    </message>
</context>
<context>
    <name>rivek::DayOutWindow</name>
    <message>
        <source>Previous picture: %1</source>
        <translation>Voriges Bild: %1</translation>
    </message>
    <message>
        <source>No previous picture</source>
        <translation>Kein voriges Bild</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Next picture: %1</source>
        <translation>Nächstes Bild: %1</translation>
    </message>
    <message>
        <source>No next picture</source>
        <translation>Kein nächstes Bild</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Voriges Bild</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Show the previous picture</source>
        <translation>Voriges Bild zeigen</translation>
    </message>
    <message>
        <source>Show the next picture</source>
        <translation>Nächstes Bild zeigen</translation>
    </message>
</context>
<context>
    <name>rivek::DrillState</name>
    <message>
        <source>1. Put in the right verb forms.</source>
        <translation>1. Setzen Sie die richtigen Verbformen ein.</translation>
    </message>
    <message>
        <source>2a. Answer the question according to the sign.</source>
        <translation>2a. Beantworten Sie die Frage anhand des Zeichens.</translation>
    </message>
    <message>
        <source>2a. Answer the questions.</source>
        <translation>2a. Beantworten Sie die Fragen.</translation>
    </message>
    <message>
        <source>2a. Answer the questions according to the sign.</source>
        <translation>2a. Beantworten Sie die Fragen anhand des Zeichens.</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>rivek::DrillWindow</name>
    <message>
        <source>Right: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>first person singular</source>
        <translation>erste Person Singular</translation>
    </message>
    <message>
        <source>second person singular</source>
        <translation>zweite Person Singular</translation>
    </message>
    <message>
        <source>third person singular</source>
        <translation>dritte Person Singular</translation>
    </message>
    <message>
        <source>third person singular, formal</source>
        <translation>dritte Person Singular, Höflichkeitsform</translation>
    </message>
    <message>
        <source>first person plural</source>
        <translation>erste Person Plural</translation>
    </message>
    <message>
        <source>second person plural</source>
        <translation>zweite Person Plural</translation>
    </message>
    <message>
        <source>third person plural</source>
        <translation>dritte Person Plural</translation>
    </message>
    <message>
        <source>third person plural, formal</source>
        <translation>dritte Person Plural, Höflichkeitsform</translation>
    </message>
    <message>
        <source>yes sign</source>
        <translation>Ja-Zeichen</translation>
    </message>
    <message>
        <source>no sign</source>
        <translation>Nein-Zeichen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>person, then the verb</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sol&amp;ution</source>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Bisherige Sätze</translation>
    </message>
    <message>
        <source>Transcript scroll bar</source>
        <translation>Bildlaufleiste der bisherigen Sätze</translation>
    </message>
    <message>
        <source>Before the gap</source>
        <translation>Vor der Lücke</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>After the gap</source>
        <translation>Nach der Lücke</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>If you want to practise with an extended variant of this exercise, click the &quot;Plus&quot; button.</source>
        <translation>Wenn Sie mit einer erweiterten Fassung dieser Übung üben wollen, klicken Sie auf „Plus“.</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>Right: %1 %2</source>
        <translation>Richtig: %1 %2</translation>
    </message>
    <message>
        <source>The correct solution is: </source>
        <translation>Die richtige Lösung lautet: </translation>
    </message>
</context>
<context>
    <name>rivek::MainMenu</name>
    <message>
        <source>Choose an exercise and click the icon</source>
        <translation>Übung wählen und Bild anklicken</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;How to ...</source>
        <translation>&amp;Anleitung ...</translation>
    </message>
    <message>
        <source>How to ...</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>rivek::Slips</name>
    <message>
        <source>where to?</source>
        <translation>wohin?</translation>
    </message>
    <message>
        <source>where?</source>
        <translation>wo?</translation>
    </message>
    <message>
        <source>where from?</source>
        <translation>woher?</translation>
    </message>
    <message>
        <source>when?</source>
        <translation>wann?</translation>
    </message>
    <message>
        <source>after &quot;nem&quot; it goes behind the verb</source>
        <translation>nach „nem“ tritt es hinter das Verb</translation>
    </message>
    <message>
        <source>the stressed word before the verb takes its place</source>
        <translation>das betonte Wort vor dem Verb nimmt seinen Platz ein</translation>
    </message>
    <message>
        <source>with nothing stressed before the verb it stays in front</source>
        <translation>ohne betontes Wort vor dem Verb bleibt es vorn</translation>
    </message>
    <message>
        <source>Only capital and small letters differ.</source>
        <translation>Nur Groß- und Kleinschreibung weichen ab.</translation>
    </message>
    <message>
        <source>Only the accents differ, in &quot;%1&quot;: a mark is missing.</source>
        <translation>Nur die Akzente weichen ab, in „%1“: ein Zeichen fehlt.</translation>
    </message>
    <message>
        <source>Only the accents differ, in &quot;%1&quot;: a mark is too many.</source>
        <translation>Nur die Akzente weichen ab, in „%1“: ein Zeichen ist zu viel.</translation>
    </message>
    <message>
        <source>Only the accents differ, in &quot;%1&quot;: a long and a short vowel are swapped.</source>
        <translation>Nur die Akzente weichen ab, in „%1“: ein langer und ein kurzer Vokal sind vertauscht.</translation>
    </message>
    <message>
        <source>Only the accents differ, in &quot;%1&quot;.</source>
        <translation>Nur die Akzente weichen ab, in „%1“.</translation>
    </message>
    <message>
        <source>Only a blank is missing, in &quot;%1&quot;.</source>
        <translation>Nur ein Leerzeichen fehlt, in „%1“.</translation>
    </message>
    <message>
        <source>Only a blank is too many, in &quot;%1&quot;.</source>
        <translation>Nur ein Leerzeichen ist zu viel, in „%1“.</translation>
    </message>
    <message>
        <source>Only a hyphen is missing, in &quot;%1&quot;.</source>
        <translation>Nur ein Bindestrich fehlt, in „%1“.</translation>
    </message>
    <message>
        <source>Only blanks or hyphens differ.</source>
        <translation>Nur Leerzeichen oder Bindestriche weichen ab.</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; belongs after the verb here: %2.</source>
        <translation>Das Präfix „%1“ gehört hier hinter das Verb: %2.</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; belongs before the verb here: %2.</source>
        <translation>Das Präfix „%1“ gehört hier vor das Verb: %2.</translation>
    </message>
    <message>
        <source>The ending is that of &quot;%1&quot;.</source>
        <translation>Die Endung ist die von „%1“.</translation>
    </message>
    <message>
        <source>The ending is that of &quot;%1&quot;; the item asks for &quot;%2&quot;.</source>
        <translation>Die Endung ist die von „%1“; gefragt ist „%2“.</translation>
    </message>
    <message>
        <source>This form fits &quot;%1&quot;, not the subject chosen, &quot;%2&quot;.</source>
        <translation>Diese Form passt zu „%1“, nicht zum gewählten Subjekt „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; still stands as given: put it in the form the sentence needs.</source>
        <translation>„%1“ steht noch wie vorgegeben: Bringen Sie es in die Form, die der Satz braucht.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; answers &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>Die Endung „%1“ antwortet auf „%2“, nicht auf „%3“.</translation>
    </message>
</context>
<context>
    <name>rivek::StoryWindow</name>
    <message>
        <source>Right:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Sol&amp;ution</source>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>The correct solution is: </source>
        <translation>Die richtige Lösung lautet: </translation>
    </message>
</context>
<context>
    <name>rivek::Texts</name>
    <message>
        <source>gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>4.  Put in the missing words, prefixes and/or suffixes.</source>
        <translation>4.  Ergänzen Sie Wörter, Präfixe und Suffixe.</translation>
    </message>
    <message>
        <source>In the case of the &quot;-ik&quot; verbs this is an acceptable form but the suffix with &quot;m&quot; is preferable. Correct it.</source>
        <translation>Bei den „-ik“-Verben ist diese Form zulässig, die Endung mit „m“ ist aber vorzuziehen. Verbessern Sie sie.</translation>
    </message>
    <message>
        <source>3.  Put in the missing              words and suffixes.</source>
        <translation>3.  Ergänzen Sie Wörter und Suffixe.</translation>
    </message>
    <message>
        <source>Nine o&apos;clock: Kati and Péter come out of their house</source>
        <translation>Neun Uhr: Kati und Péter kommen aus ihrem Haus</translation>
    </message>
    <message>
        <source>Kati and Péter go to the car and get in</source>
        <translation>Kati und Péter gehen zum Auto und steigen ein</translation>
    </message>
    <message>
        <source>The car drives up a wooded hill</source>
        <translation>Das Auto fährt einen bewaldeten Hügel hinauf</translation>
    </message>
    <message>
        <source>Kati and Péter get out of the car by the woods</source>
        <translation>Kati und Péter steigen am Wald aus dem Auto</translation>
    </message>
    <message>
        <source>Kati and Péter walk among the trees</source>
        <translation>Kati und Péter spazieren zwischen den Bäumen</translation>
    </message>
    <message>
        <source>Kati and Péter sit on a bench and talk</source>
        <translation>Kati und Péter sitzen auf einer Bank und unterhalten sich</translation>
    </message>
    <message>
        <source>Noon: Kati and Péter go into a buffet</source>
        <translation>Mittag: Kati und Péter gehen in einen Imbiss</translation>
    </message>
    <message>
        <source>In the buffet Kati holds a glass, Péter a bottle</source>
        <translation>Im Imbiss hält Kati ein Glas, Péter eine Flasche</translation>
    </message>
    <message>
        <source>Half past twelve: Kati and Péter come out of the buffet</source>
        <translation>Halb eins: Kati und Péter kommen aus dem Imbiss</translation>
    </message>
    <message>
        <source>The car drives down the hill</source>
        <translation>Das Auto fährt den Hügel hinunter</translation>
    </message>
    <message>
        <source>The car drives back to the town</source>
        <translation>Das Auto fährt zurück in die Stadt</translation>
    </message>
    <message>
        <source>Three o&apos;clock: Kati and Péter go into their house</source>
        <translation>Drei Uhr: Kati und Péter gehen in ihr Haus</translation>
    </message>
    <message>
        <source>[gap]</source>
        <translation>[Lücke]</translation>
    </message>
    <message>
        <source>You can type the special Hungarian characters (á, é etc.) on an English keyboard this way: </source>
        <translation>So geben Sie die ungarischen Sonderzeichen (á, é usw.) auf einer englischen Tastatur ein: </translation>
    </message>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>Leider falsch. Versuchen Sie es noch einmal. Achten Sie auch auf die Rechtschreibung.</translation>
    </message>
    <message>
        <source>This exercise has been accomplished. If you want to restart it, click on the &quot;Restart&quot; button.</source>
        <translation>Diese Übung ist abgeschlossen. Wenn Sie sie noch einmal machen wollen, klicken Sie auf „Neustart“.</translation>
    </message>
    <message>
        <source>Put in the right verb form.</source>
        <translation>Setzen Sie die richtige Verbform ein.</translation>
    </message>
    <message>
        <source>(Verbal prefixes and suffixes.)</source>
        <translation>(Präfixe und Suffixe.)</translation>
    </message>
    <message>
        <source>Answer the questions.</source>
        <translation>Beantworten Sie die Fragen.</translation>
    </message>
    <message>
        <source>(Verbs with prefixes in affirmative and negative sentences.)</source>
        <translation>(Verben mit Präfix in bejahenden und verneinenden Sätzen.)</translation>
    </message>
    <message>
        <source>Fill in the gaps with the right verb form.</source>
        <translation>Füllen Sie die Lücken mit der richtigen Verbform aus.</translation>
    </message>
    <message>
        <source>Fill in the gaps according to the pictures.</source>
        <translation>Füllen Sie die Lücken nach den Bildern aus.</translation>
    </message>
    <message>
        <source>(Verbal and adverbial suffixes)</source>
        <translation>(Verbal- und Adverbialsuffixe)</translation>
    </message>
    <message>
        <source>Put in the missing words, prefixes and/or suffixes.</source>
        <translation>Ergänzen Sie Wörter, Präfixe und Suffixe.</translation>
    </message>
    <message>
        <source>Go to exercise 1: %1 %2</source>
        <translation>Zur Übung 1: %1 %2</translation>
    </message>
    <message>
        <source>Go to exercise 2a: %1 %2</source>
        <translation>Zur Übung 2a: %1 %2</translation>
    </message>
    <message>
        <source>Go to exercise 2b: %1 %2</source>
        <translation>Zur Übung 2b: %1 %2</translation>
    </message>
    <message>
        <source>Go to exercise 3: %1 %2</source>
        <translation>Zur Übung 3: %1 %2</translation>
    </message>
    <message>
        <source>Go to exercise 4: %1 %2</source>
        <translation>Zur Übung 4: %1 %2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>rivek::ui::AccentBar</name>
    <message>
        <source>insert hyphen</source>
        <translation>Bindestrich einfügen</translation>
    </message>
    <message>
        <source>insert %1</source>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Insert capital</source>
        <translation>Großbuchstaben einfügen</translation>
    </message>
    <message>
        <source>Nothing typed: that gap is solved. Go to an open gap first.</source>
        <translation>Nichts eingegeben: Die Lücke ist gelöst. Erst eine offene wählen.</translation>
    </message>
    <message>
        <source>Nothing typed: go to the answer box first.</source>
        <translation>Nichts eingegeben: Gehen Sie zuerst in das Antwortfeld.</translation>
    </message>
</context>
<context>
    <name>rivek::ui::ExerciseFrame</name>
    <message>
        <source>Exercise %1</source>
        <translation>Übung %1</translation>
    </message>
    <message>
        <source>Key hint shown.</source>
        <translation>Tastenhilfe eingeblendet.</translation>
    </message>
    <message>
        <source>Key hint hidden.</source>
        <translation>Tastenhilfe ausgeblendet.</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <translation>Zur Übung:</translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <translation>Im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to...</source>
        <translation>&amp;Anleitung...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <translation>Wenn Sie sehen wollen, wie Sie die ungarischen Sonderzeichen (á, é usw.) auf einer englischen Tastatur eingeben, klicken Sie auf „Tasten“. Ein weiterer Klick blendet den Hinweis wieder aus.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then click the &quot;Next&quot; button or press the &quot;Enter&quot; key. Go on.</source>
        <translation>Klicken Sie auf „Start“ und schreiben Sie Ihre Lösung in eine beliebige Lücke. Klicken Sie dann auf „Weiter“ oder drücken Sie die Eingabetaste. Und so weiter.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in the gap. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation>Klicken Sie auf „Start“ und schreiben Sie Ihre Lösung in die Lücke. Drücken Sie dann die Eingabetaste. Und so weiter.</translation>
    </message>
    <message>
        <source>Click a letter to type it, Shift+click for the capital. F6 comes here from the answer and goes back.</source>
        <translation>Ein Klick auf einen Buchstaben gibt ihn ein, Umschalt+Klick den Großbuchstaben. F6 führt von der Antwort hierher und zurück.</translation>
    </message>
    <message>
        <source>F6 comes here from the answer and goes back. The arrow keys choose a letter, Enter types it, Shift+Enter its capital, Escape types nothing.</source>
        <translation>F6 führt von der Antwort hierher und zurück. Die Pfeiltasten wählen einen Buchstaben, die Eingabetaste gibt ihn ein, Umschalt+Eingabe den Großbuchstaben, Escape gibt nichts ein.</translation>
    </message>
</context>
<context>
    <name>rivek::ui::Listening</name>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>Says the Hungarian you are working on (F5). F5 again, or any key typed, stops it.</source>
        <translation>Spricht das Ungarische, an dem Sie gerade arbeiten (F5). Noch einmal F5 oder eine beliebige Taste hält es an.</translation>
    </message>
    <message>
        <source>Hear the &amp;right answer</source>
        <translation>Richtige Antwort &amp;hören</translation>
    </message>
    <message>
        <source>After a right answer, says the finished sentence or the solved phrase in Hungarian.</source>
        <translation>Spricht nach einer richtigen Antwort den fertigen Satz oder die gelöste Wendung auf Ungarisch.</translation>
    </message>
    <message>
        <source>No Hungarian voice or no sound output was found, so the lesson cannot be heard. Everything else works as before.</source>
        <translation>Es wurde keine ungarische Stimme oder keine Tonausgabe gefunden, daher ist die Lektion nicht zu hören. Alles andere funktioniert wie bisher.</translation>
    </message>
</context>
</TS>
