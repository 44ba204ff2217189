<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error stopped the command</source>
        <translation>Ein unerwarteter Fehler hat den Befehl abgebrochen</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>The most frequent rows of the count; Return shows a bar&apos;s row in the Results tab</source>
        <translation>Die häufigsten Zeilen der Zählung; die Eingabetaste zeigt die Zeile eines Balkens im Register „Ergebnisse“</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A bar&apos;s row text, its count and its share of all words</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a screen reader says of a bar: its row text, its count and its share of all words</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>ByTextModel</name>
    <message>
        <source>Phrases</source>
        <translation>Wortgruppen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Reichweite</translation>
    </message>
    <message>
        <source>DP</source>
        <extracomment>Gries&apos;s deviation of proportions, a measure of dispersion</extracomment>
        <translation>DP</translation>
    </message>
    <message>
        <source>DP_norm</source>
        <extracomment>The deviation of proportions normalized to 0 ... 1</extracomment>
        <translation>DP_norm</translation>
    </message>
</context>
<context>
    <name>ChartPane</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>&amp;Bars:</source>
        <translation>&amp;Balken:</translation>
    </message>
    <message>
        <source>Number of bars</source>
        <translation>Anzahl der Balken</translation>
    </message>
    <message>
        <source>Save picture ...</source>
        <translation>Bild speichern ...</translation>
    </message>
    <message>
        <source>Saves the chart and the statistics as a PNG or SVG picture</source>
        <translation>Speichert das Diagramm und die Statistik als PNG- oder SVG-Bild</translation>
    </message>
    <message>
        <source>Count Words to see the chart.</source>
        <translation>Zählen Sie die Wörter, um das Diagramm zu sehen.</translation>
    </message>
    <message>
        <source>No phrases of %1 words</source>
        <translation>Keine Wortgruppen aus %1 Wörtern</translation>
    </message>
    <message>
        <source>The most frequent phrase of %1 words</source>
        <translation>Die häufigste Wortgruppe aus %1 Wörtern</translation>
    </message>
    <message>
        <source>The %1 most frequent phrases of %2 words</source>
        <translation>Die %1 häufigsten Wortgruppen aus %2 Wörtern</translation>
    </message>
    <message>
        <source>No words</source>
        <translation>Keine Wörter</translation>
    </message>
    <message>
        <source>The most frequent word</source>
        <translation>Das häufigste Wort</translation>
    </message>
    <message>
        <source>The %1 most frequent words</source>
        <translation>Die %1 häufigsten Wörter</translation>
    </message>
    <message>
        <source>%1 of all words</source>
        <extracomment>%1 is the share with its percent sign, as the results table writes it: &quot;40.00%&quot;</extracomment>
        <translation>%1 aller Wörter</translation>
    </message>
    <message>
        <source>%1 of all phrases</source>
        <translation>%1 aller Wortgruppen</translation>
    </message>
</context>
<context>
    <name>ChartStatistics</name>
    <message>
        <source>Total Word Count</source>
        <translation>Wörter insgesamt</translation>
    </message>
    <message>
        <source>Total Phrase Count</source>
        <translation>Wortgruppen insgesamt</translation>
    </message>
    <message>
        <source>Total Unique Words</source>
        <translation>Verschiedene Wörter</translation>
    </message>
    <message>
        <source>Total Unique Phrases</source>
        <translation>Verschiedene Wortgruppen</translation>
    </message>
    <message>
        <source>Type/Token Ratio</source>
        <translation>Type-Token-Verhältnis</translation>
    </message>
    <message>
        <source>Hapax Legomena</source>
        <translation>Hapax legomena</translation>
    </message>
    <message>
        <source>Average Word Length</source>
        <translation>Durchschnittliche Wortlänge</translation>
    </message>
    <message>
        <source>Longest Word</source>
        <translation>Längstes Wort</translation>
    </message>
    <message>
        <source>%1 (1 character)</source>
        <translation>%1 (1 Zeichen)</translation>
    </message>
    <message>
        <source>%1 (%2 characters)</source>
        <extracomment>The longest word and its length</extracomment>
        <translation>%1 (%2 Zeichen)</translation>
    </message>
</context>
<context>
    <name>CollocateErrors</name>
    <message>
        <source>A span looks at 0 to %1 words on each side</source>
        <translation>Eine Spannweite umfasst 0 bis %1 Wörter auf jeder Seite</translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation>Ein Wort oder eine Wortgruppe aus bis zu fünf Wörtern wird benötigt</translation>
    </message>
    <message>
        <source>An occurrence of the node is not in the text being read</source>
        <translation>Ein Vorkommen des Knotenworts liegt nicht im gelesenen Text</translation>
    </message>
</context>
<context>
    <name>CollocateMeasures</name>
    <message>
        <source>MI</source>
        <extracomment>Mutual information, an association measure of collocates</extracomment>
        <translation>MI</translation>
    </message>
    <message>
        <source>MI3</source>
        <extracomment>Mutual information cubed, an association measure of collocates</extracomment>
        <translation>MI3</translation>
    </message>
    <message>
        <source>T-score</source>
        <translation>T-Score</translation>
    </message>
    <message>
        <source>Log-likelihood</source>
        <translation>Log-Likelihood</translation>
    </message>
    <message>
        <source>logDice</source>
        <extracomment>The association measure logDice (Rychly&apos;s), usually written so in every language</extracomment>
        <translation>logDice</translation>
    </message>
    <message>
        <source>Frequency</source>
        <extracomment>The co-occurrence count used as an association measure</extracomment>
        <translation>Häufigkeit</translation>
    </message>
</context>
<context>
    <name>CollocateNetwork</name>
    <message>
        <source>Click a collocate, or press Return on it, to list its lines</source>
        <translation>Klicken Sie auf einen Kollokator oder drücken Sie darauf die Eingabetaste, um seine Zeilen aufzulisten</translation>
    </message>
    <message>
        <source>%1
%2: %3
O11: %4 (left %5, right %6)
f(c): %7</source>
        <extracomment>A collocate&apos;s word, its measure&apos;s name and value, its co-occurrences (O11) on both sides and its frequency in the text (f(c))</extracomment>
        <translation>%1
%2: %3
O11: %4 (links %5, rechts %6)
f(c): %7</translation>
    </message>
</context>
<context>
    <name>CollocatesModel</name>
    <message>
        <source>Collocate</source>
        <translation>Kollokator</translation>
    </message>
    <message>
        <source>O11 left</source>
        <translation>O11 links</translation>
    </message>
    <message>
        <source>O11 right</source>
        <translation>O11 rechts</translation>
    </message>
    <message>
        <source>O11</source>
        <translation>O11</translation>
    </message>
    <message>
        <source>f(c)</source>
        <translation>f(c)</translation>
    </message>
    <message>
        <source>The word that keeps company with the node</source>
        <translation>Das Wort, das mit dem Knotenwort zusammen auftritt</translation>
    </message>
    <message>
        <source>Times it stands in a span on the node&apos;s left</source>
        <translation>Wie oft es in einer Spannweite links vom Knotenwort steht</translation>
    </message>
    <message>
        <source>Times it stands in a span on the node&apos;s right</source>
        <translation>Wie oft es in einer Spannweite rechts vom Knotenwort steht</translation>
    </message>
    <message>
        <source>Times it stands in a span: its co-occurrences with the node</source>
        <translation>Wie oft es in einer Spannweite steht: seine Kookkurrenzen mit dem Knotenwort</translation>
    </message>
    <message>
        <source>Its count in the whole text</source>
        <translation>Seine Anzahl im ganzen Text</translation>
    </message>
    <message>
        <source>Its association with the node by the measure</source>
        <translation>Seine Assoziation mit dem Knotenwort nach dem Maß</translation>
    </message>
</context>
<context>
    <name>CollocatesPane</name>
    <message>
        <source> left</source>
        <extracomment>After the number of words of the span on the node&apos;s left: &quot;5 left&quot;</extracomment>
        <translation> links</translation>
    </message>
    <message>
        <source> right</source>
        <extracomment>After the number of words of the span on the node&apos;s right: &quot;5 right&quot;</extracomment>
        <translation> rechts</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>The node word in the quotation marks of the language</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>&amp;Spannweite:</translation>
    </message>
    <message>
        <source>Words of the span on the left</source>
        <translation>Wörter der Spannweite links</translation>
    </message>
    <message>
        <source>Words of the span on the right</source>
        <translation>Wörter der Spannweite rechts</translation>
    </message>
    <message>
        <source>&amp;Measure:</source>
        <translation>&amp;Maß:</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Maße</translation>
    </message>
    <message>
        <source>Minimum &amp;co-occurrence:</source>
        <translation>Mindest-&amp;Kookkurrenz:</translation>
    </message>
    <message>
        <source>Minimum &amp;frequency:</source>
        <translation>Mindest&amp;häufigkeit:</translation>
    </message>
    <message>
        <source>Stop at &amp;line ends</source>
        <translation>An &amp;Zeilenenden anhalten</translation>
    </message>
    <message>
        <source>A span ends where a line of the text ends (not where the editor wraps a row)</source>
        <translation>Eine Spannweite endet, wo eine Zeile des Textes endet (nicht, wo der Editor eine Zeile umbricht)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Save as CS&amp;V ...</source>
        <translation>Als CS&amp;V speichern ...</translation>
    </message>
    <message>
        <source>Save &amp;picture ...</source>
        <translation>&amp;Bild speichern ...</translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>Kollokatoren</translation>
    </message>
    <message>
        <source>Finding the collocates of %1 …</source>
        <translation>Die Kollokatoren von %1 werden gesucht …</translation>
    </message>
    <message>
        <source>No collocate of %1 reaches the minimums.</source>
        <translation>Kein Kollokator von %1 erreicht die Mindestwerte.</translation>
    </message>
    <message>
        <source>1 collocate of %1</source>
        <translation>1 Kollokator von %1</translation>
    </message>
    <message>
        <source>%1 collocates of %2</source>
        <translation>%1 Kollokatoren von %2</translation>
    </message>
    <message>
        <source>Collocates of %1 by %2, span %3 left and %4 right, stopping at line ends</source>
        <translation>Kollokatoren von %1 nach %2, Spannweite %3 links und %4 rechts, an Zeilenenden anhaltend</translation>
    </message>
    <message>
        <source>Collocates of %1 by %2, span %3 left and %4 right</source>
        <translation>Kollokatoren von %1 nach %2, Spannweite %3 links und %4 rechts</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;lexiquant --help&apos; for more information.</source>
        <translation>Weitere Informationen erhalten Sie mit &apos;lexiquant --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: lexiquant [OPTION]... [FILE]...
</source>
        <extracomment>&quot;lexiquant&quot; is the program&apos;s name and stays; OPTION and FILE may be translated.</extracomment>
        <translation>Aufruf: lexiquant [OPTION]... [FILE]...
</translation>
    </message>
    <message>
        <source>Measure word density: bring text into the editor, press Count Words, and see every
distinct word with its count and its share of all words.
The FILEs are loaded into the editor one after the other, as dropping them on it
would: the last one stays; a FILE that cannot be read is named in an error box and
ends the loading.
</source>
        <translation>Misst die Wortdichte: Bringen Sie Text in den Editor, drücken Sie „Wörter
zählen“ und sehen Sie jedes verschiedene Wort mit seiner Anzahl und seinem
Anteil an allen Wörtern.
Die FILEs werden nacheinander in den Editor geladen, wie wenn man sie darauf
ablegte: die letzte bleibt; eine FILE, die nicht gelesen werden kann, wird in
einem Fehlerfenster genannt und beendet das Laden.
</translation>
    </message>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit
  --             end the options: every argument after it is a FILE
</source>
        <extracomment>The option names stay; each description starts in one column.</extracomment>
        <translation>  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden
  --             Ende der Optionen: jedes Argument danach ist eine FILE
</translation>
    </message>
    <message>
        <source>Exit status:
  0  the window was closed
  2  bad usage
  3  the help or the version cannot be written
</source>
        <translation>Exit-Status:
  0  das Fenster wurde geschlossen
  2  falscher Aufruf
  3  die Hilfe oder die Version kann nicht geschrieben werden
</translation>
    </message>
</context>
<context>
    <name>CompareErrors</name>
    <message>
        <source>The texts hold more than 9223372036854775807 words together</source>
        <translation>Die Texte enthalten zusammen mehr als 9223372036854775807 Wörter</translation>
    </message>
    <message>
        <source>The texts hold more than 9223372036854775807 phrases together</source>
        <translation>Die Texte enthalten zusammen mehr als 9223372036854775807 Wortgruppen</translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 words</source>
        <translation>Eine Seite enthält mehr als 9223372036854775807 Wörter</translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 phrases</source>
        <translation>Eine Seite enthält mehr als 9223372036854775807 Wortgruppen</translation>
    </message>
    <message>
        <source>The target has no words</source>
        <translation>Das Ziel hat keine Wörter</translation>
    </message>
    <message>
        <source>The target has no phrases</source>
        <translation>Das Ziel hat keine Wortgruppen</translation>
    </message>
    <message>
        <source>The reference has no words</source>
        <translation>Die Referenz hat keine Wörter</translation>
    </message>
    <message>
        <source>The reference has no phrases</source>
        <translation>Die Referenz hat keine Wortgruppen</translation>
    </message>
    <message>
        <source>The target and the reference hold more than 9223372036854775807 words together</source>
        <translation>Das Ziel und die Referenz enthalten zusammen mehr als 9223372036854775807 Wörter</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Texts and documents</source>
        <translation>Texte und Dokumente</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Text file logs</source>
        <translation>Protokolldateien</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Counts files</source>
        <translation>Zähldateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;.</source>
        <translation>Der Ordner &quot;%1&quot; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>it counts %1, not %2</source>
        <extracomment>Why a partial count cannot be compared: &quot;it counts words, not phrases of 2 words&quot;</extracomment>
        <translation>sie zählt %1, nicht %2</translation>
    </message>
    <message>
        <source>it counts words %1, but the View menu counts them %2</source>
        <translation>sie zählt Wörter %1, aber das Menü „Ansicht“ zählt sie %2</translation>
    </message>
    <message>
        <source>The editor&apos;s text</source>
        <translation>Der Text des Editors</translation>
    </message>
    <message>
        <source>p &lt; %1 with Bonferroni&apos;s correction</source>
        <extracomment>The significance level the keywords passed: &quot;p &lt; 0.05&quot;</extracomment>
        <translation>p &lt; %1 mit Bonferroni-Korrektur</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>%1 positive and %2 negative key phrases at %3: log-likelihood at least %4</source>
        <translation>%1 positive und %2 negative Schlüsselwortgruppen bei %3: Log-Likelihood mindestens %4</translation>
    </message>
    <message>
        <source>%1 positive and %2 negative keywords at %3: log-likelihood at least %4</source>
        <translation>%1 positive und %2 negative Schlüsselwörter bei %3: Log-Likelihood mindestens %4</translation>
    </message>
    <message>
        <source>%1 positive key phrases at %2: log-likelihood at least %3</source>
        <translation>%1 positive Schlüsselwortgruppen bei %2: Log-Likelihood mindestens %3</translation>
    </message>
    <message>
        <source>%1 positive keywords at %2: log-likelihood at least %3</source>
        <translation>%1 positive Schlüsselwörter bei %2: Log-Likelihood mindestens %3</translation>
    </message>
    <message>
        <source>Check the texts of the target</source>
        <translation>Markieren Sie die Texte des Ziels</translation>
    </message>
    <message>
        <source>Check the texts of the reference</source>
        <translation>Markieren Sie die Texte der Referenz</translation>
    </message>
    <message>
        <source>Compare at least two texts: add files to the list</source>
        <translation>Vergleichen Sie mindestens zwei Texte: Fügen Sie der Liste Dateien hinzu</translation>
    </message>
    <message>
        <source>%1 phrases in %2 texts</source>
        <translation>%1 Wortgruppen in %2 Texten</translation>
    </message>
    <message>
        <source>%1 words in %2 texts</source>
        <translation>%1 Wörter in %2 Texten</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Compare Texts</source>
        <translation>Texte vergleichen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Add Files ...</source>
        <translation>Dateien hinzufügen ...</translation>
    </message>
    <message>
        <source>Add Folder ...</source>
        <translation>Ordner hinzufügen ...</translation>
    </message>
    <message>
        <source>Add the Editor&apos;s Text</source>
        <translation>Text des Editors hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save as CSV ...</source>
        <translation>Als CSV speichern ...</translation>
    </message>
    <message>
        <source>Save picture ...</source>
        <translation>Bild speichern ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>ContextErrors</name>
    <message>
        <source>A line of the text is too long to list its occurrences</source>
        <translation>Eine Zeile des Textes ist zu lang, um ihre Vorkommen aufzulisten</translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation>Ein Wort oder eine Wortgruppe aus bis zu fünf Wörtern wird benötigt</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>ContextWindow</name>
    <message>
        <source>The text has changed since this count.</source>
        <translation>Der Text hat sich seit dieser Zählung geändert.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show &amp;all lines</source>
        <translation>&amp;Alle Zeilen zeigen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>Kollokatoren</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Vorkommen</translation>
    </message>
    <message>
        <source>Each occurrence in its line. Return shows it in the Words tab; Ctrl+1, Ctrl+2 and Ctrl+4 order the lines by Row, Left and Right, as a click on the heading does</source>
        <translation>Jedes Vorkommen in seiner Zeile. Die Eingabetaste zeigt es im Register „Wörter“; Strg+1, Strg+2 und Strg+4 ordnen die Zeilen nach „Zeile“, „Links“ und „Rechts“, wie ein Klick auf die Spaltenüberschrift</translation>
    </message>
    <message>
        <source>%1 - 1 occurrence</source>
        <translation>%1 - 1 Vorkommen</translation>
    </message>
    <message>
        <source>%1 - %2 occurrences</source>
        <translation>%1 - %2 Vorkommen</translation>
    </message>
    <message>
        <source>%1 of %2 lines: those whose span holds “%3”</source>
        <extracomment>%3 is the collocate, in the quotation marks of the language</extracomment>
        <translation>%1 von %2 Zeilen: die, deren Spannweite „%3“ enthält</translation>
    </message>
</context>
<context>
    <name>CountErrors</name>
    <message>
        <source>Cannot prepare the word comparison (%1: %2)</source>
        <translation>Der Wortvergleich kann nicht vorbereitet werden (%1: %2)</translation>
    </message>
    <message>
        <source>Cannot prepare the word comparison (%1)</source>
        <translation>Der Wortvergleich kann nicht vorbereitet werden (%1)</translation>
    </message>
    <message>
        <source>Cannot compare words in the locale &quot;%1&quot;</source>
        <translation>Wörter können in der Locale &quot;%1&quot; nicht verglichen werden</translation>
    </message>
    <message>
        <source>A phrase has 2 to %1 words</source>
        <translation>Eine Wortgruppe hat 2 bis %1 Wörter</translation>
    </message>
    <message>
        <source>No text to count!</source>
        <translation>Kein Text zu zählen!</translation>
    </message>
</context>
<context>
    <name>CounterErrors</name>
    <message>
        <source>invalid minimum count &apos;%1&apos; (0 or more)</source>
        <translation>ungültige Mindestanzahl &apos;%1&apos; (0 oder mehr)</translation>
    </message>
    <message>
        <source>invalid significance level &apos;%1&apos; (0.05, 0.01, 0.001 or 0.0001)</source>
        <translation>ungültiges Signifikanzniveau &apos;%1&apos; (0.05, 0.01, 0.001 oder 0.0001)</translation>
    </message>
    <message>
        <source>options &apos;--by-text&apos; and &apos;--keywords&apos; do not go together</source>
        <translation>die Optionen &apos;--by-text&apos; und &apos;--keywords&apos; passen nicht zusammen</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--keywords&apos;</source>
        <translation>die Option &apos;%1&apos; braucht &apos;--keywords&apos;</translation>
    </message>
    <message>
        <source>options %1 and &apos;--stats&apos; do not go together</source>
        <translation>die Optionen %1 und &apos;--stats&apos; passen nicht zusammen</translation>
    </message>
    <message>
        <source>options %1 and &apos;--context&apos; do not go together</source>
        <translation>die Optionen %1 und &apos;--context&apos; passen nicht zusammen</translation>
    </message>
    <message>
        <source>options %1 and &apos;--collocates&apos; do not go together</source>
        <translation>die Optionen %1 und &apos;--collocates&apos; passen nicht zusammen</translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--merge&apos;: a FILE that is a partial count is read as one</source>
        <translation>die Option %1 nimmt kein &apos;--merge&apos;: eine FILE, die eine Teilzählung ist, wird als solche gelesen</translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--format counts&apos;</source>
        <translation>die Option %1 nimmt kein &apos;--format counts&apos;</translation>
    </message>
    <message>
        <source>option %1 reads named files, not standard input</source>
        <translation>die Option %1 liest benannte Dateien, nicht die Standardeingabe</translation>
    </message>
    <message>
        <source>option &apos;--by-text&apos; compares two FILEs or more</source>
        <translation>die Option &apos;--by-text&apos; vergleicht zwei oder mehr FILEs</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; orders the keywords by log-likelihood: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>die Option &apos;--keywords&apos; ordnet die Schlüsselwörter nach Log-Likelihood: sie nimmt kein &apos;--sort&apos; oder &apos;--totals&apos;</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs a &apos;--reference&apos;</source>
        <translation>die Option &apos;--keywords&apos; braucht eine &apos;--reference&apos;</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs the FILEs of the target</source>
        <translation>die Option &apos;--keywords&apos; braucht die FILEs des Ziels</translation>
    </message>
    <message>
        <source>invalid input format &apos;%1&apos; (auto, text, html, pdf, docx, odt, epub or markdown)</source>
        <translation>ungültiges Eingabeformat &apos;%1&apos; (auto, text, html, pdf, docx, odt, epub oder markdown)</translation>
    </message>
    <message>
        <source>invalid phrase length &apos;%1&apos; (1 to %2)</source>
        <translation>ungültige Länge der Wortgruppe &apos;%1&apos; (1 bis %2)</translation>
    </message>
    <message>
        <source>invalid context width &apos;%1&apos; (0 to 1000)</source>
        <translation>ungültige Kontextbreite &apos;%1&apos; (0 bis 1000)</translation>
    </message>
    <message>
        <source>invalid number of jobs &apos;%1&apos; (1 to %2)</source>
        <translation>ungültige Anzahl von Jobs &apos;%1&apos; (1 bis %2)</translation>
    </message>
    <message>
        <source>invalid word &apos;%1&apos; for &apos;%2&apos;: not valid %3 (the character set of the locale)</source>
        <translation>ungültiges Wort &apos;%1&apos; für &apos;%2&apos;: kein gültiges %3 (der Zeichensatz der Locale)</translation>
    </message>
    <message>
        <source>invalid span &apos;%1&apos; (L,R or N: 0 to %2 words on each side)</source>
        <translation>ungültige Spannweite &apos;%1&apos; (L,R oder N: 0 bis %2 Wörter auf jeder Seite)</translation>
    </message>
    <message>
        <source>invalid measure &apos;%1&apos; (mi, mi3, t, ll, logdice or freq)</source>
        <translation>ungültiges Maß &apos;%1&apos; (mi, mi3, t, ll, logdice oder freq)</translation>
    </message>
    <message>
        <source>invalid minimum &apos;%1&apos; for &apos;%2&apos; (a whole number, 0 or more)</source>
        <translation>ungültiges Minimum &apos;%1&apos; für &apos;%2&apos; (eine ganze Zahl, 0 oder mehr)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs one word</source>
        <translation>&apos;%1&apos; ergibt %2 Wörter; %3 braucht ein Wort</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives 1 word; %2 needs %3 words with -p %3</source>
        <translation>&apos;%1&apos; ergibt 1 Wort; %2 braucht %3 Wörter mit -p %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs %4 words with -p %4</source>
        <translation>&apos;%1&apos; ergibt %2 Wörter; %3 braucht %4 Wörter mit -p %4</translation>
    </message>
    <message>
        <source>none is built in</source>
        <translation>keine ist eingebaut</translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stem&apos; (a libstemmer name or its ISO 639-1 code: %2)</source>
        <translation>ungültige Sprache &apos;%1&apos; für &apos;--stem&apos; (ein libstemmer-Name oder sein ISO-639-1-Code: %2)</translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stop-list&apos; (a name in English or an ISO 639-1 code: %2)</source>
        <translation>ungültige Sprache &apos;%1&apos; für &apos;--stop-list&apos; (ein englischer Name oder ein ISO-639-1-Code: %2)</translation>
    </message>
    <message>
        <source>invalid sort order &apos;%1&apos; (words or count)</source>
        <translation>ungültige Sortierung &apos;%1&apos; (words oder count)</translation>
    </message>
    <message>
        <source>invalid format &apos;%1&apos; (csv, report, json or counts)</source>
        <translation>ungültiges Format &apos;%1&apos; (csv, report, json oder counts)</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--filter&apos;, &apos;--sort&apos;, &apos;--totals&apos; or &apos;--context&apos;</source>
        <translation>&apos;--format counts&apos; schreibt eine Teilzählung: es nimmt kein &apos;--filter&apos;, &apos;--sort&apos;, &apos;--totals&apos; oder &apos;--context&apos;</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--stop-list&apos; or &apos;--filter-phrase-edges&apos;</source>
        <translation>&apos;--format counts&apos; schreibt eine Teilzählung: es nimmt kein &apos;--stop-list&apos; oder &apos;--filter-phrase-edges&apos;</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--collocates&apos;</source>
        <translation>&apos;--format counts&apos; schreibt eine Teilzählung: es nimmt kein &apos;--collocates&apos;</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--collocates&apos;</source>
        <translation>die Option &apos;--merge&apos; liest Teilzählungen: sie nimmt kein &apos;--collocates&apos;</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--context&apos;</source>
        <translation>die Option &apos;--merge&apos; liest Teilzählungen: sie nimmt kein &apos;--context&apos;</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--input-format&apos;</source>
        <translation>die Option &apos;--merge&apos; liest Teilzählungen: sie nimmt kein &apos;--input-format&apos;</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts from named files, not from standard input</source>
        <translation>die Option &apos;--merge&apos; liest Teilzählungen aus benannten Dateien, nicht aus der Standardeingabe</translation>
    </message>
    <message>
        <source>option &apos;--width&apos; needs &apos;--context&apos;</source>
        <translation>die Option &apos;--width&apos; braucht &apos;--context&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--collocates&apos;</source>
        <translation>die Option &apos;%1&apos; braucht &apos;--collocates&apos;</translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--context&apos; do not go together</source>
        <translation>die Optionen &apos;--collocates&apos; und &apos;--context&apos; passen nicht zusammen</translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--stats&apos; do not go together</source>
        <translation>die Optionen &apos;--collocates&apos; und &apos;--stats&apos; passen nicht zusammen</translation>
    </message>
    <message>
        <source>option &apos;--collocates&apos; ranks its own table: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>die Option &apos;--collocates&apos; ordnet ihre eigene Tabelle: sie nimmt kein &apos;--sort&apos; oder &apos;--totals&apos;</translation>
    </message>
    <message>
        <source>options &apos;--stats&apos; and &apos;--context&apos; do not go together</source>
        <translation>die Optionen &apos;--stats&apos; und &apos;--context&apos; passen nicht zusammen</translation>
    </message>
    <message>
        <source>option &apos;--stats&apos; writes the statistics: it takes no &apos;--sort&apos;, and no &apos;--format&apos; but json</source>
        <translation>die Option &apos;--stats&apos; schreibt die Statistik: sie nimmt kein &apos;--sort&apos; und kein &apos;--format&apos; außer json</translation>
    </message>
    <message>
        <source>option &apos;--context&apos; lists occurrences: it takes no &apos;--format&apos;, &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>die Option &apos;--context&apos; listet Vorkommen auf: sie nimmt kein &apos;--format&apos;, &apos;--sort&apos; oder &apos;--totals&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:%2</source>
        <translation>die Option &apos;%1&apos; ist mehrdeutig; Möglichkeiten:%2</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>die Option &apos;%1&apos; erlaubt kein Argument</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ungültige Option -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>die Option &apos;%1&apos; erfordert ein Argument</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>die Option erfordert ein Argument -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the output file as given, then what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no occurrence of %1</source>
        <translation>kein Vorkommen von %1</translation>
    </message>
    <message>
        <source>Try &apos;lexiquant-count --help&apos; for more information.</source>
        <translation>Weitere Informationen erhalten Sie mit &apos;lexiquant-count --help&apos;.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>CounterHelp</name>
    <message>
        <source>count phrases of N words (2 to 5) instead of words; 1 counts
words (default). A phrase does not run across a line end,
a sentence end (. ! ? and the like), ; or :, nor from one
FILE into the next</source>
        <extracomment>The help of lexiquant-count: each description keeps its lines of at most 57 characters; the option names, FILE, N, WORD and the values stay as written.</extracomment>
        <translation>Wortgruppen aus N Wörtern (2 bis 5) statt Wörter zählen;
1 zählt Wörter (Standard). Eine Wortgruppe reicht nicht
über ein Zeilenende, ein Satzende (. ! ? und Ähnliches),
; oder : hinweg, auch nicht von einer FILE in die nächste</translation>
    </message>
    <message>
        <source>leave out the words listed in FILE, one per line; with -p,
the phrases that hold such a word or equal a line as a whole.
Several -f combine their lists</source>
        <translation>die in FILE aufgeführten Wörter auslassen, eines pro
Zeile; mit -p die Wortgruppen, die ein solches Wort
enthalten oder als Ganzes einer Zeile gleichen. Mehrere
-f vereinen ihre Listen</translation>
    </message>
    <message>
        <source>add the stop list of LANG (a name in English or an ISO
639-1 code: english or en, german or de, ...) to the words
that -f leaves out; several combine</source>
        <translation>die Stoppwortliste von LANG (ein englischer Name oder ein
ISO-639-1-Code: english oder en, german oder de, ...) zu
den Wörtern hinzufügen, die -f auslässt; mehrere werden
vereint</translation>
    </message>
    <message>
        <source>with -p, leave out a phrase only when its first or last word
is such a word, or the whole phrase is a line of the lists</source>
        <translation>mit -p eine Wortgruppe nur auslassen, wenn ihr erstes
oder letztes Wort ein solches Wort ist oder die ganze
Wortgruppe eine Zeile der Listen ist</translation>
    </message>
    <message>
        <source>words (default) or count (descending counts)</source>
        <translation>words (Standard) oder count (absteigende Anzahl)</translation>
    </message>
    <message>
        <source>csv (default, as Save results writes), report (the printed
report&apos;s lines), json, or counts (a partial count: every
word as spelled with its count, for --merge; no -f or -s)</source>
        <translation>csv (Standard, wie „Ergebnisse speichern“ schreibt),
report (die Zeilen des gedruckten Berichts), json oder
counts (eine Teilzählung: jedes Wort wie geschrieben mit
seiner Anzahl, für --merge; kein -f oder -s)</translation>
    </message>
    <message>
        <source>how the FILEs are read: auto (default: a PDF or a zip by its
first bytes, then by the name: .html .htm .xhtml .pdf .docx
.odt .epub .md .markdown, plain text otherwise), text, html,
pdf, docx, odt, epub or markdown for every FILE, standard
input too</source>
        <translation>wie die FILEs gelesen werden: auto (Standard: ein PDF
oder ein Zip an den ersten Bytes, dann am Namen: .html
.htm .xhtml .pdf .docx .odt .epub .md .markdown, sonst
reiner Text), text, html, pdf, docx, odt, epub oder
markdown für jede FILE, auch die Standardeingabe</translation>
    </message>
    <message>
        <source>an apostrophe or a hyphen between two letters or digits is
part of the word: don&apos;t, well-known (&apos; and U+2019 count as
one, - U+2010 and U+2011 too)</source>
        <translation>ein Apostroph oder Bindestrich zwischen zwei Buchstaben
oder Ziffern gehört zum Wort: don&apos;t, well-known (&apos; und
U+2019 zählen als eines, - U+2010 und U+2011 ebenso)</translation>
    </message>
    <message>
        <source>leave out the words made only of digits (2024): they count
nowhere, and a phrase runs on over them</source>
        <translation>die nur aus Ziffern bestehenden Wörter (2024) auslassen:
sie zählen nirgends, und eine Wortgruppe läuft über sie
hinweg weiter</translation>
    </message>
    <message>
        <source>words that differ in letter case are different words</source>
        <translation>Wörter, die sich in Groß-/Kleinschreibung unterscheiden,
sind verschiedene Wörter</translation>
    </message>
    <message>
        <source>words with the same stem in LANG (a libstemmer name or its
ISO 639-1 code: english or en, ...) are one row, shown as
its most frequent form: run, runs, running</source>
        <translation>Wörter mit demselben Stamm in LANG (ein libstemmer-Name
oder sein ISO-639-1-Code: english oder en, ...) sind eine
Zeile, gezeigt in ihrer häufigsten Form: run, runs,
running</translation>
    </message>
    <message>
        <source>the forms of a headword count for it, by the lemma list in
FILE: a headword a line with its forms, go -&gt; went, gone;
with --stem, the list first, then the stems of the rest</source>
        <translation>die Formen einer Grundform zählen für diese, nach der
Lemmaliste in FILE: eine Grundform pro Zeile mit ihren
Formen, go -&gt; went, gone; mit --stem zuerst die Liste,
dann die Stämme der übrigen</translation>
    </message>
    <message>
        <source>write to FILE instead of standard output (- is standard
output)</source>
        <translation>in FILE statt in die Standardausgabe schreiben (- ist die
Standardausgabe)</translation>
    </message>
    <message>
        <source>also write the two totals to standard error</source>
        <translation>zusätzlich die beiden Summen in die Standardfehlerausgabe
schreiben</translation>
    </message>
    <message>
        <source>write the statistics instead of the table, one &apos;Label: value&apos;
line each: the totals, the type/token ratio, the hapax
legomena, and for words the average word length and the
longest word; with --format json, as one JSON object</source>
        <translation>statt der Tabelle die Statistik schreiben, je eine Zeile
&apos;Label: value&apos;: die Summen, das Type-Token-Verhältnis,
die Hapax legomena und für Wörter die durchschnittliche
Wortlänge und das längste Wort; mit --format json als ein
JSON-Objekt</translation>
    </message>
    <message>
        <source>list the occurrences of WORD (N words with -p N) instead of
the table, one line each: FILE, LINE, COLUMN, LEFT, MATCH and
RIGHT, separated by tabs; exit status 1 when there is none</source>
        <translation>statt der Tabelle die Vorkommen von WORD (N Wörter mit -p
N) auflisten, je eine Zeile: FILE, LINE, COLUMN, LEFT,
MATCH und RIGHT, durch Tabulatoren getrennt; Exit-Status
1, wenn es keines gibt</translation>
    </message>
    <message>
        <source>characters of context on each side (0 to 1000, default 40)</source>
        <translation>Zeichen Kontext auf jeder Seite (0 bis 1000, Standard 40)</translation>
    </message>
    <message>
        <source>write the collocates of WORD (N words with -p N) instead of
the table: the words that stand near its occurrences, ranked
by how much more often than chance, as CSV lines
collocate,left,right,total,frequency,MEASURE (or --format
report or json); exit status 1 when WORD does not occur</source>
        <translation>statt der Tabelle die Kollokatoren von WORD (N Wörter mit
-p N) schreiben: die Wörter, die nahe seinen Vorkommen
stehen, geordnet danach, wie viel öfter als zufällig, als
CSV-Zeilen collocate,left,right,total,frequency,MEASURE
(oder --format report oder json); Exit-Status 1, wenn
WORD nicht vorkommt</translation>
    </message>
    <message>
        <source>with --collocates: the words looked at before and after each
occurrence, 0 to 10 each (default 5,5); --span N is N,N</source>
        <translation>mit --collocates: die Wörter, die vor und nach jedem
Vorkommen betrachtet werden, je 0 bis 10 (Standard 5,5);
--span N ist N,N</translation>
    </message>
    <message>
        <source>with --collocates: rank by mi, mi3, t (T-score), ll
(log-likelihood, the default), logdice or freq</source>
        <translation>mit --collocates: ordnen nach mi, mi3, t (T-Score), ll
(Log-Likelihood, der Standard), logdice oder freq</translation>
    </message>
    <message>
        <source>with --collocates: only the words that stand near WORD at
least N times (default 3)</source>
        <translation>mit --collocates: nur die Wörter, die mindestens N-mal
nahe WORD stehen (Standard 3)</translation>
    </message>
    <message>
        <source>with --collocates: only the words that occur at least N
times in all (default 3)</source>
        <translation>mit --collocates: nur die Wörter, die insgesamt
mindestens N-mal vorkommen (Standard 3)</translation>
    </message>
    <message>
        <source>with --collocates: a span stops at a line end; it never
runs from one FILE into the next</source>
        <translation>mit --collocates: eine Spannweite endet an einem
Zeilenende; sie reicht nie von einer FILE in die nächste</translation>
    </message>
    <message>
        <source>count each large file with N threads (1 to 1024; default:
the number of processors); the output is the same</source>
        <translation>jede große Datei mit N Threads zählen (1 bis 1024;
Standard: die Anzahl der Prozessoren); die Ausgabe ist
dieselbe</translation>
    </message>
    <message>
        <source>the FILEs are partial counts (--format counts) of texts,
in the order of those texts: write what counting the texts
together writes. The counts must have the same word forms,
which apply here: options for them (--keep-apostrophes-hyphens
to --lemmas), if given, must be theirs; counts made with a
lemma list need it again (but for --format counts)</source>
        <translation>die FILEs sind Teilzählungen (--format counts) von
Texten, in der Reihenfolge dieser Texte: schreiben, was
das gemeinsame Zählen der Texte schreibt. Die Zählungen
müssen dieselben Wortformen haben, die hier gelten:
Optionen dafür (--keep-apostrophes-hyphens bis --lemmas)
müssen, falls angegeben, die ihren sein; mit einer
Lemmaliste erstellte Zählungen brauchen sie erneut (außer
für --format counts)</translation>
    </message>
    <message>
        <source>count each FILE (two or more) alone and write a row per
word of them all: its count in each FILE, the total, the
FILEs it occurs in (range), DP and DP_norm (how evenly it
spreads: 0 as the FILEs&apos; sizes, towards 1 all in one);
-s count orders by the total</source>
        <translation>jede FILE (zwei oder mehr) einzeln zählen und je Wort
aller FILEs eine Zeile schreiben: seine Anzahl in jeder
FILE, die Summe, die FILEs, in denen es vorkommt (range),
DP und DP_norm (wie gleichmäßig es sich verteilt: 0 wie
die Größen der FILEs, gegen 1 alles in einer); -s count
ordnet nach der Summe</translation>
    </message>
    <message>
        <source>write the keywords of the FILEs (the target, counted
together) against the reference: the words far more
frequent in the target by log-likelihood, strongest first,
with their frequencies per million words and Log Ratio</source>
        <translation>die Schlüsselwörter der FILEs (das Ziel, gemeinsam
gezählt) gegenüber der Referenz schreiben: die Wörter,
die im Ziel nach Log-Likelihood weit häufiger sind, die
stärksten zuerst, mit ihren Häufigkeiten pro Million
Wörter und Log Ratio</translation>
    </message>
    <message>
        <source>a text of the reference (several combine). With --by-text
or --keywords a FILE or REF that is a partial count stands
for its texts; it must have -p&apos;s length and word forms</source>
        <translation>ein Text der Referenz (mehrere werden vereint). Mit
--by-text oder --keywords steht eine FILE oder REF, die
eine Teilzählung ist, für ihre Texte; sie muss die Länge
von -p und dieselben Wortformen haben</translation>
    </message>
    <message>
        <source>the keywords&apos; level: 0.05, 0.01, 0.001 (default), 0.0001</source>
        <translation>das Niveau der Schlüsselwörter: 0.05, 0.01, 0.001
(Standard), 0.0001</translation>
    </message>
    <message>
        <source>divide the level by the number of distinct words</source>
        <translation>das Niveau durch die Anzahl der verschiedenen Wörter
teilen</translation>
    </message>
    <message>
        <source>a keyword occurs N times or more (default 3) in the target,
a negative keyword in the reference</source>
        <translation>ein Schlüsselwort kommt N-mal oder öfter (Standard 3) im
Ziel vor, ein negatives Schlüsselwort in der Referenz</translation>
    </message>
    <message>
        <source>the keywords far less frequent in the target too, after
the others</source>
        <translation>auch die Schlüsselwörter, die im Ziel weit seltener sind,
nach den anderen</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>no text to count (with --context or --collocates: no occurrence of WORD;
with --keywords: no word in the target or the reference)</source>
        <translation>kein Text zu zählen (mit --context oder --collocates: kein Vorkommen von
WORD; mit --keywords: kein Wort im Ziel oder in der Referenz)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>falscher Aufruf</translation>
    </message>
    <message>
        <source>a file cannot be read or written (also standard output, and standard error
with --totals), a document cannot be read or a web page cannot be fetched</source>
        <translation>eine Datei kann nicht gelesen oder geschrieben werden (auch die
Standardausgabe und mit --totals die Standardfehlerausgabe), ein Dokument
kann nicht gelesen oder eine Webseite nicht abgerufen werden</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>the collation locale cannot be used (ICU rejects its name)</source>
        <translation>die Locale der Sortierfolge kann nicht verwendet werden (ICU lehnt ihren Namen ab)</translation>
    </message>
    <message>
        <source>Usage: lexiquant-count [OPTION]... [FILE]...</source>
        <translation>Aufruf: lexiquant-count [OPTION]... [FILE]...</translation>
    </message>
    <message>
        <source>Count the words of text files as Lexiquant&apos;s Count Words does: every distinct word
with its count and its share of all words, letter case ignored.
With no FILE, or when FILE is -, read standard input. Several files are counted
as one text, in the order given. A web page, a PDF, a Word, OpenDocument or EPUB
document or a Markdown file counts the text its reader sees (see --input-format);
a FILE that starts with http:// or https:// is fetched.</source>
        <translation>Zählt die Wörter von Textdateien, wie es „Wörter zählen“ in Lexiquant tut: jedes
verschiedene Wort mit seiner Anzahl und seinem Anteil an allen Wörtern, ohne
Beachtung der Groß-/Kleinschreibung.
Ohne FILE oder wenn FILE - ist, wird die Standardeingabe gelesen. Mehrere
Dateien werden in der angegebenen Reihenfolge als ein Text gezählt. Bei einer
Webseite, einem PDF, einem Word-, OpenDocument- oder EPUB-Dokument oder einer
Markdown-Datei zählt der Text, den sein Leseprogramm sieht (siehe
--input-format); eine FILE, die mit http:// oder https:// beginnt, wird
abgerufen.</translation>
    </message>
    <message>
        <source>Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal
separator comes from LC_NUMERIC.</source>
        <translation>Wörter werden nach der Sortierfolge von LC_COLLATE (oder LC_ALL, LANG)
verglichen; das Dezimaltrennzeichen kommt aus LC_NUMERIC.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Exit-Status:</translation>
    </message>
</context>
<context>
    <name>CsvFileDialog</name>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV file (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>CSV-Datei (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Alle Dateien (%1)</translation>
    </message>
</context>
<context>
    <name>DispersionStrip</name>
    <message>
        <source>Dispersion</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Where the occurrences stand in the text; Return shows the marked one in the list</source>
        <translation>Wo die Vorkommen im Text stehen; die Eingabetaste zeigt das markierte in der Liste</translation>
    </message>
    <message>
        <source>Where the occurrences stand in the text, from its first row to its last; click to pick the nearest one</source>
        <translation>Wo die Vorkommen im Text stehen, von seiner ersten bis zu seiner letzten Zeile; klicken Sie, um das nächstgelegene zu wählen</translation>
    </message>
    <message>
        <source>Occurrence %1 of %2: row %3 of %4, column %5</source>
        <translation>Vorkommen %1 von %2: Zeile %3 von %4, Spalte %5</translation>
    </message>
</context>
<context>
    <name>DocumentErrors</name>
    <message>
        <source>The document %1</source>
        <extracomment>%1 is what is wrong, one of this context&apos;s texts that start with a verb: &quot;is damaged: word/document.xml is missing&quot;, &quot;cannot be read: ...&quot;</extracomment>
        <translation>Das Dokument %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <extracomment>%1 is a document&apos;s name, %2 what is wrong with it: &quot;is protected by a password&quot;</extracomment>
        <translation>&quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s document module</source>
        <translation>%1 ist nicht das Dokumentmodul dieses Programms</translation>
    </message>
    <message>
        <source>The document readers cannot be loaded (%1)</source>
        <translation>Die Dokumentleser können nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>is too large to be read in the memory there is</source>
        <translation>ist zu groß, um im vorhandenen Arbeitsspeicher gelesen zu werden</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Arbeitsspeicher vorhanden</translation>
    </message>
    <message>
        <source>is too large: its text would be more than %1 MiB, far more than a document of its size holds</source>
        <translation>ist zu groß: sein Text wäre mehr als %1 MiB, weit mehr, als ein Dokument dieser Größe enthält</translation>
    </message>
    <message>
        <source>is damaged: %1 is missing</source>
        <translation>ist beschädigt: %1 fehlt</translation>
    </message>
    <message>
        <source>is not a Word document: its main part %1 holds no Word text</source>
        <translation>ist kein Word-Dokument: sein Hauptteil %1 enthält keinen Word-Text</translation>
    </message>
    <message>
        <source>is damaged: %1 names no package document</source>
        <translation>ist beschädigt: %1 nennt kein Paketdokument</translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s %1 is missing</source>
        <translation>ist beschädigt: %1 des Buches fehlt</translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s spine names &quot;%1&quot;, which its manifest does not list</source>
        <translation>ist beschädigt: die Lesereihenfolge (spine) des Buches nennt &quot;%1&quot;, das sein Manifest nicht aufführt</translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2)</source>
        <translation>Das Hilfsprogramm %1 kann nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2: %3)</source>
        <translation>Das Hilfsprogramm %1 kann nicht gestartet werden (%2: %3)</translation>
    </message>
    <message>
        <source>a file in memory for its input</source>
        <translation>eine Datei im Arbeitsspeicher für seine Eingabe</translation>
    </message>
    <message>
        <source>its input</source>
        <translation>seine Eingabe</translation>
    </message>
    <message>
        <source>a pipe for its output</source>
        <translation>eine Pipe für seine Ausgabe</translation>
    </message>
    <message>
        <source>The output of a helper program cannot be read (%1)</source>
        <translation>Die Ausgabe eines Hilfsprogramms kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The character set %1 cannot be read: ICU has no converter %2</source>
        <translation>Der Zeichensatz %1 kann nicht gelesen werden: ICU hat keinen Konverter %2</translation>
    </message>
    <message>
        <source>is written in the character set %1, which web browsers do not read</source>
        <translation>ist im Zeichensatz %1 geschrieben, den Webbrowser nicht lesen</translation>
    </message>
    <message>
        <source>is too large: its markup would take more than %1 MiB to read</source>
        <translation>ist zu groß: das Lesen seines Markups bräuchte mehr als %1 MiB</translation>
    </message>
    <message>
        <source>is too large: web pages of more than %1 MiB are not read</source>
        <translation>ist zu groß: Webseiten von mehr als %1 MiB werden nicht gelesen</translation>
    </message>
    <message>
        <source>is nested too deeply: its elements lie at least %1 inside one another, which would take minutes to read</source>
        <translation>ist zu tief verschachtelt: seine Elemente liegen mindestens %1 ineinander, was Minuten zum Lesen bräuchte</translation>
    </message>
    <message>
        <source>is too complex: parsing its markup would take minutes</source>
        <translation>ist zu komplex: das Analysieren seines Markups würde Minuten dauern</translation>
    </message>
    <message>
        <source>cannot be read: the Markdown parser ran out of memory</source>
        <translation>kann nicht gelesen werden: dem Markdown-Parser ging der Arbeitsspeicher aus</translation>
    </message>
    <message>
        <source>is too large: a Markdown document of 2 GiB or more cannot be read</source>
        <translation>ist zu groß: ein Markdown-Dokument von 2 GiB oder mehr kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is too large: a PDF document of 2 GiB or more cannot be read</source>
        <translation>ist zu groß: ein PDF-Dokument von 2 GiB oder mehr kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is not a readable PDF document</source>
        <translation>ist kein lesbares PDF-Dokument</translation>
    </message>
    <message>
        <source>is protected by a password</source>
        <translation>ist durch ein Kennwort geschützt</translation>
    </message>
    <message>
        <source>is too costly to read: its pages take more than %1 seconds</source>
        <translation>ist zu aufwendig zu lesen: seine Seiten brauchen mehr als %1 Sekunden</translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1 (%2)</source>
        <translation>kann nicht gelesen werden: das PDF-Leseprogramm wurde durch Signal %1 beendet (%2)</translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1</source>
        <translation>kann nicht gelesen werden: das PDF-Leseprogramm wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer (exit status %2)</source>
        <translation>Das Hilfsprogramm %1 des PDF-Leseprogramms wurde ohne Antwort beendet (Exit-Status %2)</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer</source>
        <translation>Das Hilfsprogramm %1 des PDF-Leseprogramms wurde ohne Antwort beendet</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 answered out of order</source>
        <translation>Das Hilfsprogramm %1 des PDF-Leseprogramms hat in falscher Reihenfolge geantwortet</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more memory than there is</source>
        <translation>ist zu aufwendig zu lesen: seine Seiten brauchen mehr Arbeitsspeicher, als vorhanden ist</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 GiB of memory</source>
        <translation>ist zu aufwendig zu lesen: seine Seiten brauchen mehr als %1 GiB Arbeitsspeicher</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 MiB of memory</source>
        <translation>ist zu aufwendig zu lesen: seine Seiten brauchen mehr als %1 MiB Arbeitsspeicher</translation>
    </message>
    <message>
        <source>is too large: the text of one of its pages would be more than 4 GiB</source>
        <translation>ist zu groß: der Text einer seiner Seiten wäre mehr als 4 GiB</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper wrote what is not a record of its answer</source>
        <translation>Das Hilfsprogramm des PDF-Leseprogramms hat etwas geschrieben, das kein Datensatz seiner Antwort ist</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>the page is larger than %1</source>
        <translation>die Seite ist größer als %1</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <extracomment>%1 is the status code and the reason phrase as HTTP gives them: &quot;404 Not Found&quot;</extracomment>
        <translation>der Server antwortete %1</translation>
    </message>
    <message>
        <source>the server cannot be found</source>
        <translation>der Server kann nicht gefunden werden</translation>
    </message>
    <message>
        <source>the proxy server cannot be found</source>
        <translation>der Proxyserver kann nicht gefunden werden</translation>
    </message>
    <message>
        <source>the connection was refused</source>
        <translation>die Verbindung wurde abgelehnt</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>no answer in %1 second</source>
        <translation>keine Antwort in %1 Sekunde</translation>
    </message>
    <message>
        <source>no answer in %1 seconds</source>
        <translation>keine Antwort in %1 Sekunden</translation>
    </message>
    <message>
        <source>the certificate is not trusted</source>
        <translation>dem Zertifikat wird nicht vertraut</translation>
    </message>
    <message>
        <source>the trusted certificates cannot be read</source>
        <translation>die vertrauenswürdigen Zertifikate können nicht gelesen werden</translation>
    </message>
    <message>
        <source>no secure connection could be made</source>
        <translation>es konnte keine sichere Verbindung hergestellt werden</translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation>die Adresse ist ungültig</translation>
    </message>
    <message>
        <source>only http and https addresses can be opened</source>
        <translation>nur http- und https-Adressen können geöffnet werden</translation>
    </message>
    <message>
        <source>the server closed the connection without an answer</source>
        <translation>der Server hat die Verbindung ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>the connection was broken off</source>
        <translation>die Verbindung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the page arrived incomplete</source>
        <translation>die Seite ist unvollständig angekommen</translation>
    </message>
    <message>
        <source>the page&apos;s compression is damaged</source>
        <translation>die Komprimierung der Seite ist beschädigt</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not HTTP</source>
        <translation>die Antwort des Servers ist kein HTTP</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>the web library cannot be started</source>
        <translation>die Webbibliothek kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>this system&apos;s libcurl lacks what the fetch needs</source>
        <translation>der libcurl dieses Systems fehlt, was der Abruf braucht</translation>
    </message>
    <message>
        <source>it leads to an address that is not a web page</source>
        <translation>sie führt zu einer Adresse, die keine Webseite ist</translation>
    </message>
    <message>
        <source>a secure page may not lead to an insecure one</source>
        <translation>eine sichere Seite darf nicht zu einer unsicheren führen</translation>
    </message>
    <message>
        <source>is damaged: %1 is nested more than %2 elements deep</source>
        <translation>ist beschädigt: %1 ist mehr als %2 Elemente tief verschachtelt</translation>
    </message>
    <message>
        <source>is damaged: %1 declares XML entities, which this program does not read</source>
        <translation>ist beschädigt: %1 deklariert XML-Entitäten, die dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>is damaged: %1 is not well-formed XML (line %2: %3)</source>
        <translation>ist beschädigt: %1 ist kein wohlgeformtes XML (Zeile %2: %3)</translation>
    </message>
    <message>
        <source>is encrypted in a way this program cannot read</source>
        <translation>ist auf eine Weise verschlüsselt, die dieses Programm nicht lesen kann</translation>
    </message>
    <message>
        <source>is damaged: %1 is compressed in a way this program cannot read</source>
        <translation>ist beschädigt: %1 ist auf eine Weise komprimiert, die dieses Programm nicht lesen kann</translation>
    </message>
    <message>
        <source>is damaged: %1 cannot be unpacked (%2)</source>
        <translation>ist beschädigt: %1 kann nicht entpackt werden (%2)</translation>
    </message>
    <message>
        <source>is not a readable zip archive</source>
        <translation>ist kein lesbares Zip-Archiv</translation>
    </message>
    <message>
        <source>is too large: its parts would unpack to more than %1 MiB, far more than a document of its size holds</source>
        <translation>ist zu groß: seine Teile würden auf mehr als %1 MiB entpackt, weit mehr, als ein Dokument dieser Größe enthält</translation>
    </message>
    <message>
        <source>is damaged: %1 unpacks to more than its declared size</source>
        <translation>ist beschädigt: %1 wird größer entpackt als angegeben</translation>
    </message>
    <message>
        <source>is too large: its %1 is %2 MiB</source>
        <translation>ist zu groß: sein Teil %1 ist %2 MiB groß</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot hold a document&apos;s text in memory. %1</source>
        <translation>Der Text eines Dokuments kann nicht im Arbeitsspeicher gehalten werden. %1</translation>
    </message>
</context>
<context>
    <name>FormErrors</name>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. Line %2: %3</source>
        <translation>Die Lemmaliste &quot;%1&quot; kann nicht gelesen werden. Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>no &quot;-&gt;&quot;.</source>
        <translation>kein &quot;-&gt;&quot;.</translation>
    </message>
    <message>
        <source>more than one &quot;-&gt;&quot;.</source>
        <translation>mehr als ein &quot;-&gt;&quot;.</translation>
    </message>
    <message>
        <source>no headword.</source>
        <translation>keine Grundform.</translation>
    </message>
    <message>
        <source>more than one headword.</source>
        <translation>mehr als eine Grundform.</translation>
    </message>
    <message>
        <source>a form has a blank inside (forms are separated by commas).</source>
        <translation>eine Form enthält ein Leerzeichen (Formen werden durch Kommas getrennt).</translation>
    </message>
    <message>
        <source>no forms.</source>
        <translation>keine Formen.</translation>
    </message>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. It is larger than %2.</source>
        <translation>Die Lemmaliste &quot;%1&quot; kann nicht gelesen werden. Sie ist größer als %2.</translation>
    </message>
    <message>
        <source>Cannot find the stem of a word (%1: %2)</source>
        <translation>Der Stamm eines Wortes kann nicht gefunden werden (%1: %2)</translation>
    </message>
    <message>
        <source>There is no stemmer for the language &quot;%1&quot;</source>
        <translation>Es gibt keine Stammformreduktion für die Sprache &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No stop list for the language &quot;%1&quot;</source>
        <translation>Keine Stoppwortliste für die Sprache &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>KeywordChart</name>
    <message>
        <source>No key phrases</source>
        <translation>Keine Schlüsselwortgruppen</translation>
    </message>
    <message>
        <source>No keywords</source>
        <translation>Keine Schlüsselwörter</translation>
    </message>
    <message>
        <source>1 positive key phrase</source>
        <translation>1 positive Schlüsselwortgruppe</translation>
    </message>
    <message>
        <source>%1 positive key phrases</source>
        <translation>%1 positive Schlüsselwortgruppen</translation>
    </message>
    <message>
        <source>1 negative key phrase</source>
        <translation>1 negative Schlüsselwortgruppe</translation>
    </message>
    <message>
        <source>%1 negative key phrases</source>
        <translation>%1 negative Schlüsselwortgruppen</translation>
    </message>
    <message>
        <source>1 positive keyword</source>
        <translation>1 positives Schlüsselwort</translation>
    </message>
    <message>
        <source>%1 positive keywords</source>
        <translation>%1 positive Schlüsselwörter</translation>
    </message>
    <message>
        <source>1 negative keyword</source>
        <translation>1 negatives Schlüsselwort</translation>
    </message>
    <message>
        <source>%1 negative keywords</source>
        <translation>%1 negative Schlüsselwörter</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The positive and the negative keywords of the picture: &quot;20 positive keywords, 3 negative keywords&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The strongest key phrases by Log Ratio: %1</source>
        <translation>Die stärksten Schlüsselwortgruppen nach Log Ratio: %1</translation>
    </message>
    <message>
        <source>The strongest keywords by Log Ratio: %1</source>
        <translation>Die stärksten Schlüsselwörter nach Log Ratio: %1</translation>
    </message>
    <message>
        <source>Keyword bars</source>
        <translation>Schlüsselwortbalken</translation>
    </message>
    <message>
        <source>The strongest positive and negative keywords by Log Ratio; Return picks a bar&apos;s row in the table</source>
        <translation>Die stärksten positiven und negativen Schlüsselwörter nach Log Ratio; die Eingabetaste wählt die Zeile eines Balkens in der Tabelle</translation>
    </message>
    <message>
        <source>%1: Log Ratio %2, a negative keyword</source>
        <translation>%1: Log Ratio %2, ein negatives Schlüsselwort</translation>
    </message>
    <message>
        <source>%1: Log Ratio %2, a positive keyword</source>
        <translation>%1: Log Ratio %2, ein positives Schlüsselwort</translation>
    </message>
    <message>
        <source>more frequent in the target</source>
        <translation>häufiger im Ziel</translation>
    </message>
    <message>
        <source>less frequent in the target</source>
        <translation>seltener im Ziel</translation>
    </message>
</context>
<context>
    <name>KeywordModel</name>
    <message>
        <source>Negative keyword: less frequent in the target</source>
        <translation>Negatives Schlüsselwort: seltener im Ziel</translation>
    </message>
    <message>
        <source>Positive keyword: more frequent in the target</source>
        <translation>Positives Schlüsselwort: häufiger im Ziel</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Wortgruppe</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Per million</source>
        <translation>Pro Million</translation>
    </message>
    <message>
        <source>Reference count</source>
        <translation>Anzahl in der Referenz</translation>
    </message>
    <message>
        <source>Reference per million</source>
        <translation>Referenz pro Million</translation>
    </message>
    <message>
        <source>Log-likelihood</source>
        <translation>Log-Likelihood</translation>
    </message>
    <message>
        <source>Log Ratio</source>
        <translation>Log Ratio</translation>
    </message>
</context>
<context>
    <name>KeywordsPane</name>
    <message>
        <source>Target and reference texts</source>
        <translation>Texte des Ziels und der Referenz</translation>
    </message>
    <message>
        <source>Check the texts of the target and of the reference (Space checks the current cell)</source>
        <translation>Markieren Sie die Texte des Ziels und der Referenz (die Leertaste markiert die aktuelle Zelle)</translation>
    </message>
    <message>
        <source>&amp;Add Counts File ...</source>
        <translation>Zähldatei &amp;hinzufügen ...</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Find the keywords of the target against the reference.</source>
        <translation>Finden Sie die Schlüsselwörter des Ziels gegenüber der Referenz.</translation>
    </message>
    <message>
        <source>Show in conte&amp;xt</source>
        <translation>Im Konte&amp;xt zeigen</translation>
    </message>
    <message>
        <source>&amp;Save as CSV ...</source>
        <translation>Als CSV &amp;speichern ...</translation>
    </message>
    <message>
        <source>Save &amp;picture ...</source>
        <translation>&amp;Bild speichern ...</translation>
    </message>
    <message>
        <source>Significance levels</source>
        <translation>Signifikanzniveaus</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <extracomment>A significance level: &quot;p &lt; 0.05&quot;</extracomment>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>Bonferroni&apos;s &amp;correction</source>
        <translation>Bonferroni-&amp;Korrektur</translation>
    </message>
    <message>
        <source>&amp;Negative keywords too</source>
        <translation>Auch &amp;negative Schlüsselwörter</translation>
    </message>
    <message>
        <source>&amp;Find Keywords</source>
        <translation>Schlüsselwörter &amp;finden</translation>
    </message>
    <message>
        <source>Si&amp;gnificance:</source>
        <translation>Si&amp;gnifikanz:</translation>
    </message>
    <message>
        <source>&amp;Minimum count:</source>
        <translation>&amp;Mindestanzahl:</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;, &quot;es&quot;, &quot;ru&quot;): the menus that list languages name them in it.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>LongOperation</name>
    <message>
        <source>Another command is still at work</source>
        <translation>Ein anderer Befehl wird noch ausgeführt</translation>
    </message>
</context>
<context>
    <name>NetworkPicture</name>
    <message>
        <source>Nearer the node: the stronger collocates. Larger dots: words more frequent in the text.
On its left: those seen more often before it than after it; on its right: the others.</source>
        <translation>Näher am Knotenwort: die stärkeren Kollokatoren. Größere Punkte: im Text häufigere Wörter.
Links davon: die öfter davor als danach stehenden; rechts davon: die übrigen.</translation>
    </message>
</context>
<context>
    <name>PartialCountErrors</name>
    <message>
        <source>it counts %1, not %2</source>
        <translation>sie zählt %1, nicht %2</translation>
    </message>
    <message>
        <source>it counts words %1, but the options count them %2</source>
        <translation>sie zählt Wörter %1, aber die Optionen zählen sie %2</translation>
    </message>
    <message>
        <source>Cannot merge %1: the counts add up to more than %2</source>
        <translation>%1 kann nicht zusammengeführt werden: die Anzahlen ergeben zusammen mehr als %2</translation>
    </message>
    <message>
        <source>it counts words %1: the lemma list must be given again with --lemmas</source>
        <translation>sie zählt Wörter %1: die Lemmaliste muss mit --lemmas erneut angegeben werden</translation>
    </message>
    <message>
        <source>it counts words %1, but &quot;%2&quot; counts them %3</source>
        <translation>sie zählt Wörter %1, aber &quot;%2&quot; zählt sie %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands twice</source>
        <translation>&apos;%1&apos; steht zweimal</translation>
    </message>
    <message>
        <source>no stems in &apos;%1&apos;</source>
        <translation>keine Stämme in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the lemma list&apos;s hash is not hexadecimal digits</source>
        <translation>der Hashwert der Lemmaliste besteht nicht aus Hexadezimalziffern</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no choice of word forms</source>
        <translation>&apos;%1&apos; ist keine Wahl von Wortformen</translation>
    </message>
    <message>
        <source>no choice of word forms</source>
        <translation>keine Wahl von Wortformen</translation>
    </message>
    <message>
        <source>as written</source>
        <extracomment>how a partial count counts its words: &quot;it counts words as written&quot;, &quot;... with stem=english&quot;</extracomment>
        <translation>wie geschrieben</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>mit %1</translation>
    </message>
    <message>
        <source>a line is too long</source>
        <translation>eine Zeile ist zu lang</translation>
    </message>
    <message>
        <source>the last line has no line feed</source>
        <translation>die letzte Zeile hat keinen Zeilenvorschub</translation>
    </message>
    <message>
        <source>Cannot merge &quot;%1&quot;. Line %2: %3</source>
        <translation>&quot;%1&quot; kann nicht zusammengeführt werden. Zeile %2: %3</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;. Line %2: %3</source>
        <translation>&quot;%1&quot; kann nicht verglichen werden. Zeile %2: %3</translation>
    </message>
    <message>
        <source>Cannot %1 &quot;%2&quot;. Line %3: %4</source>
        <translation>&quot;%2&quot; kann nicht verwendet werden (%1). Zeile %3: %4</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>&apos;%1 ...&apos; expected</source>
        <translation>&apos;%1 ...&apos; erwartet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>entries of a text without words</source>
        <translation>Einträge eines Textes ohne Wörter</translation>
    </message>
    <message>
        <source>a count of 1 or more, a tab and an entry expected</source>
        <translation>eine Anzahl von 1 oder mehr, ein Tabulator und ein Eintrag erwartet</translation>
    </message>
    <message>
        <source>the entry is not one word</source>
        <translation>der Eintrag ist nicht ein Wort</translation>
    </message>
    <message>
        <source>the entry is not %1 words joined by blanks</source>
        <translation>der Eintrag ist nicht %1 durch Leerzeichen verbundene Wörter</translation>
    </message>
    <message>
        <source>the entry stands twice</source>
        <translation>der Eintrag steht zweimal</translation>
    </message>
    <message>
        <source>the counts add up to more than the total</source>
        <translation>die Anzahlen ergeben zusammen mehr als die Summe</translation>
    </message>
    <message>
        <source>&apos;end&apos; expected after the entries</source>
        <translation>&apos;end&apos; nach den Einträgen erwartet</translation>
    </message>
    <message>
        <source>lines follow &apos;end&apos;</source>
        <translation>nach &apos;end&apos; folgen Zeilen</translation>
    </message>
    <message>
        <source>the counts do not add up to the total</source>
        <translation>die Anzahlen ergeben zusammen nicht die Summe</translation>
    </message>
    <message>
        <source>not a partial count of lexiquant-count (&apos;%1&apos; expected)</source>
        <translation>keine Teilzählung von lexiquant-count (&apos;%1&apos; erwartet)</translation>
    </message>
    <message>
        <source>the length is not 1 to %1</source>
        <translation>die Länge ist nicht 1 bis %1</translation>
    </message>
    <message>
        <source>&apos;text yes&apos; or &apos;text no&apos; expected</source>
        <translation>&apos;text yes&apos; oder &apos;text no&apos; erwartet</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>what a partial count counts: &quot;it counts words, not phrases of 2 words&quot;</extracomment>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>phrases of %1 words</source>
        <translation>Wortgruppen aus %1 Wörtern</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
</context>
<context>
    <name>PrintErrors</name>
    <message>
        <source>No result to print!</source>
        <translation>Kein Ergebnis zu drucken!</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Es wird gerade gedruckt</translation>
    </message>
    <message>
        <source>Operation not supported on selected printer</source>
        <translation>Der Vorgang wird vom ausgewählten Drucker nicht unterstützt</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
</context>
<context>
    <name>ResultsListView</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>The words or phrases counted, with their counts and percentages. Ctrl+1, Ctrl+2 and Ctrl+3 sort by the first, second and third column, as a click on its heading does; F2 edits the selected word; the menu key opens its menu</source>
        <translation>Die gezählten Wörter oder Wortgruppen mit ihrer Anzahl und ihrem Prozentanteil. Strg+1, Strg+2 und Strg+3 sortieren nach der ersten, zweiten und dritten Spalte, wie ein Klick auf ihre Überschrift; F2 bearbeitet das ausgewählte Wort; die Menütaste öffnet sein Menü</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Wortgruppen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
</context>
<context>
    <name>StatisticsPanel</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of a line of the statistics: its label and its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Lexiquant, its version and its maker</source>
        <translation>Lexiquant, seine Version und sein Hersteller</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation>Öffnet die Webseite des Herstellers im Browser</translation>
    </message>
    <message>
        <source>Check the website for updates and additional information.</source>
        <translation>Auf der Website finden Sie Aktualisierungen und weitere Informationen.</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address.</extracomment>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Lexiquant icon</source>
        <translation>Lexiquant-Symbol</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAdvMemo</name>
    <message>
        <source>Text Files (%1)</source>
        <translation>Textdateien (%1)</translation>
    </message>
    <message>
        <source>Text file logs (%1)</source>
        <translation>Protokolldateien (%1)</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>Dokumente (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy	Ctrl-C</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Kopieren	Strg-C</translation>
    </message>
    <message>
        <source>Cut	Ctrl-X</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Ausschneiden	Strg-X</translation>
    </message>
    <message>
        <source>Paste	Ctrl-V</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Einfügen	Strg-V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All	Ctrl-A</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Alles auswählen	Strg-A</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the editor that has no name of its own.</extracomment>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Opens a text file or a document in the Words tab</source>
        <translation>Öffnet eine Textdatei oder ein Dokument im Register „Wörter“</translation>
    </message>
    <message>
        <source>Saves the Results tab&apos;s table as a CSV file</source>
        <translation>Speichert die Tabelle des Registers „Ergebnisse“ als CSV-Datei</translation>
    </message>
    <message>
        <source>Pastes the clipboard&apos;s text into the Words tab</source>
        <translation>Fügt den Text der Zwischenablage in das Register „Wörter“ ein</translation>
    </message>
    <message>
        <source>Opens the list of words that Count Words leaves out</source>
        <translation>Öffnet die Liste der Wörter, die „Wörter zählen“ auslässt</translation>
    </message>
    <message>
        <source>Counts the words of the Words tab and lists them in the Results tab</source>
        <translation>Zählt die Wörter des Registers „Wörter“ und listet sie im Register „Ergebnisse“ auf</translation>
    </message>
    <message>
        <source>Prints the Results tab&apos;s table</source>
        <translation>Druckt die Tabelle des Registers „Ergebnisse“</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and maker</source>
        <translation>Zeigt die Version und den Hersteller des Programms</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Address ...</source>
        <translation>Adresse öffnen ...</translation>
    </message>
    <message>
        <source>Compare Texts ...</source>
        <translation>Texte vergleichen ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Phrases of %1 Words</source>
        <translation>Wortgruppen aus %1 Wörtern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menus; Left and Right move from one to the next</source>
        <translation>F10 oder Alt öffnet die Menüs; Links und Rechts wechseln von einem zum nächsten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Word Filter</source>
        <translation>Wortfilter</translation>
    </message>
    <message>
        <source>Count Words</source>
        <translation>Wörter zählen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Total Word Count: </source>
        <translation>Wörter insgesamt: </translation>
    </message>
    <message>
        <source>Total Unique Words: </source>
        <translation>Verschiedene Wörter: </translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation>Öffnet die Webseite des Herstellers im Browser</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>How much of the file is read or of the text counted; Escape cancels</source>
        <translation>Wie viel der Datei gelesen oder des Textes gezählt ist; Esc bricht ab</translation>
    </message>
    <message>
        <source>Open Address</source>
        <translation>Adresse öffnen</translation>
    </message>
    <message>
        <source>Web address (http:// or https://):</source>
        <translation>Webadresse (http:// oder https://):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address: it must start with http:// or https://</source>
        <translation>&quot;%1&quot; ist keine Webadresse: sie muss mit http:// oder https:// beginnen</translation>
    </message>
    <message>
        <source>Text File (CSV) (%1)</source>
        <extracomment>The file type of Save results; %1 is the file name pattern.</extracomment>
        <translation>Textdatei (CSV) (%1)</translation>
    </message>
    <message>
        <source>Add to filter list</source>
        <translation>Zur Filterliste hinzufügen</translation>
    </message>
    <message>
        <source>Show in context</source>
        <translation>Im Kontext zeigen</translation>
    </message>
    <message>
        <source>Total Phrase Count: %1</source>
        <translation>Wortgruppen insgesamt: %1</translation>
    </message>
    <message>
        <source>Total Word Count: %1</source>
        <translation>Wörter insgesamt: %1</translation>
    </message>
    <message>
        <source>Total Unique Phrases: %1</source>
        <translation>Verschiedene Wortgruppen: %1</translation>
    </message>
    <message>
        <source>Total Unique Words: %1</source>
        <translation>Verschiedene Wörter: %1</translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Textdateien (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>Lemma List</source>
        <translation>Lemmaliste</translation>
    </message>
</context>
<context>
    <name>TextErrors</name>
    <message>
        <source>A line of the text is too long for the editor (2 GB or more).</source>
        <translation>Eine Zeile des Textes ist zu lang für den Editor (2 GB oder mehr).</translation>
    </message>
    <message>
        <source>An edit of 2 GB or more at once is too large for the editor.</source>
        <translation>Eine Änderung von 2 GB oder mehr auf einmal ist zu groß für den Editor.</translation>
    </message>
</context>
<context>
    <name>TextListModel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Wortgruppen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
</context>
<context>
    <name>TextsPane</name>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;Add Files ...</source>
        <translation>Dateien &amp;hinzufügen ...</translation>
    </message>
    <message>
        <source>Add F&amp;older ...</source>
        <translation>&amp;Ordner hinzufügen ...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Compare the texts to see each word&apos;s count in each.</source>
        <translation>Vergleichen Sie die Texte, um die Anzahl jedes Wortes in jedem Text zu sehen.</translation>
    </message>
    <message>
        <source>Words by text</source>
        <translation>Wörter nach Text</translation>
    </message>
    <message>
        <source>Show in conte&amp;xt</source>
        <translation>Im Konte&amp;xt zeigen</translation>
    </message>
    <message>
        <source>&amp;Save as CSV ...</source>
        <translation>Als CSV &amp;speichern ...</translation>
    </message>
</context>
<context>
    <name>TfrmFilter</name>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
    <message>
        <source>Text File (%1)</source>
        <extracomment>%1 is the file name pattern.</extracomment>
        <translation>Textdatei (%1)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>The words that Count Words leaves out, one a line</source>
        <translation>Die Wörter, die „Wörter zählen“ auslässt, eines pro Zeile</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>F10 opens the menus; Left and Right move from one to the next</source>
        <translation>F10 öffnet die Menüs; Links und Rechts wechseln von einem zum nächsten</translation>
    </message>
    <message>
        <source>Load stop list</source>
        <translation>Stoppwortliste laden</translation>
    </message>
    <message>
        <source>Filter words from the results display</source>
        <translation>Wörter aus der Ergebnisanzeige herausfiltern</translation>
    </message>
    <message>
        <source>Filter list</source>
        <translation>Filterliste</translation>
    </message>
    <message>
        <source>One word a line; Tab moves to OK, F10 opens the menus</source>
        <translation>Ein Wort pro Zeile; Tab wechselt zu OK, F10 öffnet die Menüs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Der Text übersteigt die Kapazität des Textfeldes</translation>
    </message>
</context>
<context>
    <name>WordFormsMenu</name>
    <message>
        <source>Word &amp;Forms</source>
        <translation>Wort&amp;formen</translation>
    </message>
    <message>
        <source>&amp;As written</source>
        <translation>&amp;Wie geschrieben</translation>
    </message>
    <message>
        <source>&amp;Keep Apostrophes and Hyphens</source>
        <translation>&amp;Apostrophe und Bindestriche behalten</translation>
    </message>
    <message>
        <source>&amp;Stems</source>
        <translation>&amp;Stämme</translation>
    </message>
    <message>
        <source>&amp;Lemma List ...</source>
        <translation>&amp;Lemmaliste ...</translation>
    </message>
    <message>
        <source>Leave Out &amp;Numbers</source>
        <translation>&amp;Zahlen auslassen</translation>
    </message>
    <message>
        <source>&amp;Match Case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Filter Phrases at Their &amp;Edges</source>
        <translation>Wortgruppen an ihren &amp;Rändern filtern</translation>
    </message>
</context>
</TS>
