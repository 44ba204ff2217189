<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error stopped the command</source>
        <translation>Une erreur inattendue a interrompu la commande</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Bars</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>The most frequent rows of the count; Return shows a bar&apos;s row in the Results tab</source>
        <translation>Les lignes les plus fréquentes du décompte&#x202f;; Entrée affiche la ligne d&apos;une barre dans l&apos;onglet «&#xa0;Résultats&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A bar&apos;s row text, its count and its share of all words</extracomment>
        <translation>%1&#xa0;: %2, %3</translation>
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
        <translation>Groupes de mots</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Étendue</translation>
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
        <translation>Graphique</translation>
    </message>
    <message>
        <source>&amp;Bars:</source>
        <translation>&amp;Barres&#xa0;:</translation>
    </message>
    <message>
        <source>Number of bars</source>
        <translation>Nombre de barres</translation>
    </message>
    <message>
        <source>Save picture ...</source>
        <translation>Enregistrer l&apos;image ...</translation>
    </message>
    <message>
        <source>Saves the chart and the statistics as a PNG or SVG picture</source>
        <translation>Enregistre le graphique et les statistiques dans une image PNG ou SVG</translation>
    </message>
    <message>
        <source>Count Words to see the chart.</source>
        <translation>Comptez les mots pour voir le graphique.</translation>
    </message>
    <message>
        <source>No phrases of %1 words</source>
        <translation>Aucun groupe de %1 mots</translation>
    </message>
    <message>
        <source>The most frequent phrase of %1 words</source>
        <translation>Le groupe de %1 mots le plus fréquent</translation>
    </message>
    <message>
        <source>The %1 most frequent phrases of %2 words</source>
        <translation>Les %1 groupes de %2 mots les plus fréquents</translation>
    </message>
    <message>
        <source>No words</source>
        <translation>Aucun mot</translation>
    </message>
    <message>
        <source>The most frequent word</source>
        <translation>Le mot le plus fréquent</translation>
    </message>
    <message>
        <source>The %1 most frequent words</source>
        <translation>Les %1 mots les plus fréquents</translation>
    </message>
    <message>
        <source>%1 of all words</source>
        <extracomment>%1 is the share with its percent sign, as the results table writes it: &quot;40.00%&quot;</extracomment>
        <translation>%1 de tous les mots</translation>
    </message>
    <message>
        <source>%1 of all phrases</source>
        <translation>%1 de tous les groupes de mots</translation>
    </message>
</context>
<context>
    <name>ChartStatistics</name>
    <message>
        <source>Total Word Count</source>
        <translation>Nombre total de mots</translation>
    </message>
    <message>
        <source>Total Phrase Count</source>
        <translation>Nombre total de groupes de mots</translation>
    </message>
    <message>
        <source>Total Unique Words</source>
        <translation>Mots distincts</translation>
    </message>
    <message>
        <source>Total Unique Phrases</source>
        <translation>Groupes de mots distincts</translation>
    </message>
    <message>
        <source>Type/Token Ratio</source>
        <translation>Rapport types/occurrences</translation>
    </message>
    <message>
        <source>Hapax Legomena</source>
        <translation>Hapax</translation>
    </message>
    <message>
        <source>Average Word Length</source>
        <translation>Longueur moyenne des mots</translation>
    </message>
    <message>
        <source>Longest Word</source>
        <translation>Mot le plus long</translation>
    </message>
    <message>
        <source>%1 (1 character)</source>
        <translation>%1 (1 caractère)</translation>
    </message>
    <message>
        <source>%1 (%2 characters)</source>
        <extracomment>The longest word and its length</extracomment>
        <translation>%1 (%2 caractères)</translation>
    </message>
</context>
<context>
    <name>CollocateErrors</name>
    <message>
        <source>A span looks at 0 to %1 words on each side</source>
        <translation>Une fenêtre couvre 0 à %1 mots de chaque côté</translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation>Il faut un mot ou un groupe de cinq mots au plus</translation>
    </message>
    <message>
        <source>An occurrence of the node is not in the text being read</source>
        <translation>Une occurrence du pôle ne se trouve pas dans le texte en cours de lecture</translation>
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
        <translation>Score T</translation>
    </message>
    <message>
        <source>Log-likelihood</source>
        <translation>Log-vraisemblance</translation>
    </message>
    <message>
        <source>logDice</source>
        <extracomment>The association measure logDice (Rychly&apos;s), usually written so in every language</extracomment>
        <translation>logDice</translation>
    </message>
    <message>
        <source>Frequency</source>
        <extracomment>The co-occurrence count used as an association measure</extracomment>
        <translation>Fréquence</translation>
    </message>
</context>
<context>
    <name>CollocateNetwork</name>
    <message>
        <source>Click a collocate, or press Return on it, to list its lines</source>
        <translation>Cliquez sur un cooccurrent, ou appuyez sur Entrée, pour lister ses lignes</translation>
    </message>
    <message>
        <source>%1
%2: %3
O11: %4 (left %5, right %6)
f(c): %7</source>
        <extracomment>A collocate&apos;s word, its measure&apos;s name and value, its co-occurrences (O11) on both sides and its frequency in the text (f(c))</extracomment>
        <translation>%1
%2&#xa0;: %3
O11&#xa0;: %4 (gauche %5, droite %6)
f(c)&#xa0;: %7</translation>
    </message>
</context>
<context>
    <name>CollocatesModel</name>
    <message>
        <source>Collocate</source>
        <translation>Cooccurrent</translation>
    </message>
    <message>
        <source>O11 left</source>
        <translation>O11 gauche</translation>
    </message>
    <message>
        <source>O11 right</source>
        <translation>O11 droite</translation>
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
        <translation>Le mot qui accompagne le pôle</translation>
    </message>
    <message>
        <source>Times it stands in a span on the node&apos;s left</source>
        <translation>Nombre de fois où il se trouve dans une fenêtre à gauche du pôle</translation>
    </message>
    <message>
        <source>Times it stands in a span on the node&apos;s right</source>
        <translation>Nombre de fois où il se trouve dans une fenêtre à droite du pôle</translation>
    </message>
    <message>
        <source>Times it stands in a span: its co-occurrences with the node</source>
        <translation>Nombre de fois où il se trouve dans une fenêtre&#xa0;: ses cooccurrences avec le pôle</translation>
    </message>
    <message>
        <source>Its count in the whole text</source>
        <translation>Son nombre dans tout le texte</translation>
    </message>
    <message>
        <source>Its association with the node by the measure</source>
        <translation>Son association avec le pôle selon la mesure</translation>
    </message>
</context>
<context>
    <name>CollocatesPane</name>
    <message>
        <source> left</source>
        <extracomment>After the number of words of the span on the node&apos;s left: &quot;5 left&quot;</extracomment>
        <translation> à gauche</translation>
    </message>
    <message>
        <source> right</source>
        <extracomment>After the number of words of the span on the node&apos;s right: &quot;5 right&quot;</extracomment>
        <translation> à droite</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>The node word in the quotation marks of the language</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>&amp;Fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>Words of the span on the left</source>
        <translation>Mots de la fenêtre à gauche</translation>
    </message>
    <message>
        <source>Words of the span on the right</source>
        <translation>Mots de la fenêtre à droite</translation>
    </message>
    <message>
        <source>&amp;Measure:</source>
        <translation>&amp;Mesure&#xa0;:</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Minimum &amp;co-occurrence:</source>
        <translation>&amp;Cooccurrence minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Minimum &amp;frequency:</source>
        <translation>Fréquence mi&amp;nimale&#xa0;:</translation>
    </message>
    <message>
        <source>Stop at &amp;line ends</source>
        <translation>S&apos;arrêter aux fins de &amp;ligne</translation>
    </message>
    <message>
        <source>A span ends where a line of the text ends (not where the editor wraps a row)</source>
        <translation>Une fenêtre s&apos;arrête là où une ligne du texte se termine (et non là où l&apos;éditeur coupe une ligne à l&apos;affichage)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Save as CS&amp;V ...</source>
        <translation>Enregistrer en CS&amp;V ...</translation>
    </message>
    <message>
        <source>Save &amp;picture ...</source>
        <translation>Enregistrer l&apos;&amp;image ...</translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>Cooccurrents</translation>
    </message>
    <message>
        <source>Finding the collocates of %1 …</source>
        <translation>Recherche des cooccurrents de %1 …</translation>
    </message>
    <message>
        <source>No collocate of %1 reaches the minimums.</source>
        <translation>Aucun cooccurrent de %1 n&apos;atteint les minimums.</translation>
    </message>
    <message>
        <source>1 collocate of %1</source>
        <translation>1 cooccurrent de %1</translation>
    </message>
    <message>
        <source>%1 collocates of %2</source>
        <translation>%1 cooccurrents de %2</translation>
    </message>
    <message>
        <source>Collocates of %1 by %2, span %3 left and %4 right, stopping at line ends</source>
        <translation>Cooccurrents de %1 selon %2, fenêtre de %3 à gauche et %4 à droite, arrêtée aux fins de ligne</translation>
    </message>
    <message>
        <source>Collocates of %1 by %2, span %3 left and %4 right</source>
        <translation>Cooccurrents de %1 selon %2, fenêtre de %3 à gauche et %4 à droite</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;lexiquant --help&apos; for more information.</source>
        <translation>Essayez &apos;lexiquant --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Usage: lexiquant [OPTION]... [FILE]...
</source>
        <extracomment>&quot;lexiquant&quot; is the program&apos;s name and stays; OPTION and FILE may be translated.</extracomment>
        <translation>Usage&#xa0;: lexiquant [OPTION]... [FILE]...
</translation>
    </message>
    <message>
        <source>Measure word density: bring text into the editor, press Count Words, and see every
distinct word with its count and its share of all words.
The FILEs are loaded into the editor one after the other, as dropping them on it
would: the last one stays; a FILE that cannot be read is named in an error box and
ends the loading.
</source>
        <translation>Mesure la densité des mots&#xa0;: placez du texte dans l&apos;éditeur, appuyez sur
«&#xa0;Compter les mots&#xa0;» et voyez chaque mot distinct avec son nombre et sa part de
tous les mots.
Les FILE sont chargés dans l&apos;éditeur l&apos;un après l&apos;autre, comme si on les y
déposait&#xa0;: le dernier reste&#x202f;; un FILE illisible est nommé dans une boîte
d&apos;erreur et arrête le chargement.
</translation>
    </message>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit
  --             end the options: every argument after it is a FILE
</source>
        <extracomment>The option names stay; each description starts in one column.</extracomment>
        <translation>  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter
  --             fin des options&#xa0;: chaque argument suivant est un FILE
</translation>
    </message>
    <message>
        <source>Exit status:
  0  the window was closed
  2  bad usage
  3  the help or the version cannot be written
</source>
        <translation>Code de sortie&#xa0;:
  0  la fenêtre a été fermée
  2  mauvaise utilisation
  3  l&apos;aide ou la version ne peut être écrite
</translation>
    </message>
</context>
<context>
    <name>CompareErrors</name>
    <message>
        <source>The texts hold more than 9223372036854775807 words together</source>
        <translation>Les textes contiennent ensemble plus de 9223372036854775807 mots</translation>
    </message>
    <message>
        <source>The texts hold more than 9223372036854775807 phrases together</source>
        <translation>Les textes contiennent ensemble plus de 9223372036854775807 groupes de mots</translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 words</source>
        <translation>Un côté contient plus de 9223372036854775807 mots</translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 phrases</source>
        <translation>Un côté contient plus de 9223372036854775807 groupes de mots</translation>
    </message>
    <message>
        <source>The target has no words</source>
        <translation>La cible n&apos;a aucun mot</translation>
    </message>
    <message>
        <source>The target has no phrases</source>
        <translation>La cible n&apos;a aucun groupe de mots</translation>
    </message>
    <message>
        <source>The reference has no words</source>
        <translation>La référence n&apos;a aucun mot</translation>
    </message>
    <message>
        <source>The reference has no phrases</source>
        <translation>La référence n&apos;a aucun groupe de mots</translation>
    </message>
    <message>
        <source>The target and the reference hold more than 9223372036854775807 words together</source>
        <translation>La cible et la référence contiennent ensemble plus de 9223372036854775807 mots</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Texts and documents</source>
        <translation>Textes et documents</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>Text file logs</source>
        <translation>Fichiers journaux</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Counts files</source>
        <translation>Fichiers de décomptes</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>it counts %1, not %2</source>
        <extracomment>Why a partial count cannot be compared: &quot;it counts words, not phrases of 2 words&quot;</extracomment>
        <translation>il compte des %1, et non des %2</translation>
    </message>
    <message>
        <source>it counts words %1, but the View menu counts them %2</source>
        <translation>il compte les mots %1, mais le menu «&#xa0;Affichage&#xa0;» les compte %2</translation>
    </message>
    <message>
        <source>The editor&apos;s text</source>
        <translation>Le texte de l&apos;éditeur</translation>
    </message>
    <message>
        <source>p &lt; %1 with Bonferroni&apos;s correction</source>
        <extracomment>The significance level the keywords passed: &quot;p &lt; 0.05&quot;</extracomment>
        <translation>p &lt; %1 avec correction de Bonferroni</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>%1 positive and %2 negative key phrases at %3: log-likelihood at least %4</source>
        <translation>%1 expressions-clés positives et %2 négatives au seuil %3&#xa0;: log-vraisemblance d&apos;au moins %4</translation>
    </message>
    <message>
        <source>%1 positive and %2 negative keywords at %3: log-likelihood at least %4</source>
        <translation>%1 mots-clés positifs et %2 négatifs au seuil %3&#xa0;: log-vraisemblance d&apos;au moins %4</translation>
    </message>
    <message>
        <source>%1 positive key phrases at %2: log-likelihood at least %3</source>
        <translation>%1 expressions-clés positives au seuil %2&#xa0;: log-vraisemblance d&apos;au moins %3</translation>
    </message>
    <message>
        <source>%1 positive keywords at %2: log-likelihood at least %3</source>
        <translation>%1 mots-clés positifs au seuil %2&#xa0;: log-vraisemblance d&apos;au moins %3</translation>
    </message>
    <message>
        <source>Check the texts of the target</source>
        <translation>Cochez les textes de la cible</translation>
    </message>
    <message>
        <source>Check the texts of the reference</source>
        <translation>Cochez les textes de la référence</translation>
    </message>
    <message>
        <source>Compare at least two texts: add files to the list</source>
        <translation>Comparez au moins deux textes&#xa0;: ajoutez des fichiers à la liste</translation>
    </message>
    <message>
        <source>%1 phrases in %2 texts</source>
        <translation>%1 groupes de mots dans %2 textes</translation>
    </message>
    <message>
        <source>%1 words in %2 texts</source>
        <translation>%1 mots dans %2 textes</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Compare Texts</source>
        <translation>Comparer des textes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Add Files ...</source>
        <translation>Ajouter des fichiers ...</translation>
    </message>
    <message>
        <source>Add Folder ...</source>
        <translation>Ajouter un dossier ...</translation>
    </message>
    <message>
        <source>Add the Editor&apos;s Text</source>
        <translation>Ajouter le texte de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Save as CSV ...</source>
        <translation>Enregistrer en CSV ...</translation>
    </message>
    <message>
        <source>Save picture ...</source>
        <translation>Enregistrer l&apos;image ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>ContextErrors</name>
    <message>
        <source>A line of the text is too long to list its occurrences</source>
        <translation>Une ligne du texte est trop longue pour lister ses occurrences</translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation>Il faut un mot ou un groupe de cinq mots au plus</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>ContextWindow</name>
    <message>
        <source>The text has changed since this count.</source>
        <translation>Le texte a changé depuis ce décompte.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Enregistrer sous ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show &amp;all lines</source>
        <translation>Afficher &amp;toutes les lignes</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>Cooccurrents</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Each occurrence in its line. Return shows it in the Words tab; Ctrl+1, Ctrl+2 and Ctrl+4 order the lines by Row, Left and Right, as a click on the heading does</source>
        <translation>Chaque occurrence dans sa ligne. Entrée l&apos;affiche dans l&apos;onglet «&#xa0;Mots&#xa0;»&#x202f;; Ctrl+1, Ctrl+2 et Ctrl+4 trient les lignes par «&#xa0;Ligne&#xa0;», «&#xa0;Gauche&#xa0;» et «&#xa0;Droite&#xa0;», comme un clic sur l&apos;en-tête</translation>
    </message>
    <message>
        <source>%1 - 1 occurrence</source>
        <translation>%1 - 1 occurrence</translation>
    </message>
    <message>
        <source>%1 - %2 occurrences</source>
        <translation>%1 - %2 occurrences</translation>
    </message>
    <message>
        <source>%1 of %2 lines: those whose span holds “%3”</source>
        <extracomment>%3 is the collocate, in the quotation marks of the language</extracomment>
        <translation>%1 lignes sur %2&#xa0;: celles dont la fenêtre contient «&#xa0;%3&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CountErrors</name>
    <message>
        <source>Cannot prepare the word comparison (%1: %2)</source>
        <translation>Impossible de préparer la comparaison des mots (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Cannot prepare the word comparison (%1)</source>
        <translation>Impossible de préparer la comparaison des mots (%1)</translation>
    </message>
    <message>
        <source>Cannot compare words in the locale &quot;%1&quot;</source>
        <translation>Impossible de comparer des mots dans la locale «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A phrase has 2 to %1 words</source>
        <translation>Un groupe de mots a 2 à %1 mots</translation>
    </message>
    <message>
        <source>No text to count!</source>
        <translation>Aucun texte à compter&#x202f;!</translation>
    </message>
</context>
<context>
    <name>CounterErrors</name>
    <message>
        <source>invalid minimum count &apos;%1&apos; (0 or more)</source>
        <translation>nombre minimal &apos;%1&apos; non valide (0 ou plus)</translation>
    </message>
    <message>
        <source>invalid significance level &apos;%1&apos; (0.05, 0.01, 0.001 or 0.0001)</source>
        <translation>seuil de signification &apos;%1&apos; non valide (0.05, 0.01, 0.001 ou 0.0001)</translation>
    </message>
    <message>
        <source>options &apos;--by-text&apos; and &apos;--keywords&apos; do not go together</source>
        <translation>les options &apos;--by-text&apos; et &apos;--keywords&apos; sont incompatibles</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--keywords&apos;</source>
        <translation>l&apos;option &apos;%1&apos; nécessite &apos;--keywords&apos;</translation>
    </message>
    <message>
        <source>options %1 and &apos;--stats&apos; do not go together</source>
        <translation>les options %1 et &apos;--stats&apos; sont incompatibles</translation>
    </message>
    <message>
        <source>options %1 and &apos;--context&apos; do not go together</source>
        <translation>les options %1 et &apos;--context&apos; sont incompatibles</translation>
    </message>
    <message>
        <source>options %1 and &apos;--collocates&apos; do not go together</source>
        <translation>les options %1 et &apos;--collocates&apos; sont incompatibles</translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--merge&apos;: a FILE that is a partial count is read as one</source>
        <translation>l&apos;option %1 n&apos;accepte pas &apos;--merge&apos;&#xa0;: un FILE qui est un décompte partiel est lu comme tel</translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--format counts&apos;</source>
        <translation>l&apos;option %1 n&apos;accepte pas &apos;--format counts&apos;</translation>
    </message>
    <message>
        <source>option %1 reads named files, not standard input</source>
        <translation>l&apos;option %1 lit des fichiers nommés, pas l&apos;entrée standard</translation>
    </message>
    <message>
        <source>option &apos;--by-text&apos; compares two FILEs or more</source>
        <translation>l&apos;option &apos;--by-text&apos; compare deux FILE ou plus</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; orders the keywords by log-likelihood: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>l&apos;option &apos;--keywords&apos; trie les mots-clés par log-vraisemblance&#xa0;: elle n&apos;accepte ni &apos;--sort&apos; ni &apos;--totals&apos;</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs a &apos;--reference&apos;</source>
        <translation>l&apos;option &apos;--keywords&apos; nécessite une &apos;--reference&apos;</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs the FILEs of the target</source>
        <translation>l&apos;option &apos;--keywords&apos; nécessite les FILE de la cible</translation>
    </message>
    <message>
        <source>invalid input format &apos;%1&apos; (auto, text, html, pdf, docx, odt, epub or markdown)</source>
        <translation>format d&apos;entrée &apos;%1&apos; non valide (auto, text, html, pdf, docx, odt, epub ou markdown)</translation>
    </message>
    <message>
        <source>invalid phrase length &apos;%1&apos; (1 to %2)</source>
        <translation>longueur de groupe de mots &apos;%1&apos; non valide (1 à %2)</translation>
    </message>
    <message>
        <source>invalid context width &apos;%1&apos; (0 to 1000)</source>
        <translation>largeur de contexte &apos;%1&apos; non valide (0 à 1000)</translation>
    </message>
    <message>
        <source>invalid number of jobs &apos;%1&apos; (1 to %2)</source>
        <translation>nombre de tâches &apos;%1&apos; non valide (1 à %2)</translation>
    </message>
    <message>
        <source>invalid word &apos;%1&apos; for &apos;%2&apos;: not valid %3 (the character set of the locale)</source>
        <translation>mot &apos;%1&apos; non valide pour &apos;%2&apos;&#xa0;: pas du %3 valide (le jeu de caractères de la locale)</translation>
    </message>
    <message>
        <source>invalid span &apos;%1&apos; (L,R or N: 0 to %2 words on each side)</source>
        <translation>fenêtre &apos;%1&apos; non valide (L,R ou N&#xa0;: 0 à %2 mots de chaque côté)</translation>
    </message>
    <message>
        <source>invalid measure &apos;%1&apos; (mi, mi3, t, ll, logdice or freq)</source>
        <translation>mesure &apos;%1&apos; non valide (mi, mi3, t, ll, logdice ou freq)</translation>
    </message>
    <message>
        <source>invalid minimum &apos;%1&apos; for &apos;%2&apos; (a whole number, 0 or more)</source>
        <translation>minimum &apos;%1&apos; non valide pour &apos;%2&apos; (un nombre entier, 0 ou plus)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs one word</source>
        <translation>&apos;%1&apos; donne %2 mots&#x202f;; %3 demande un seul mot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives 1 word; %2 needs %3 words with -p %3</source>
        <translation>&apos;%1&apos; donne 1 mot&#x202f;; %2 demande %3 mots avec -p %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs %4 words with -p %4</source>
        <translation>&apos;%1&apos; donne %2 mots&#x202f;; %3 demande %4 mots avec -p %4</translation>
    </message>
    <message>
        <source>none is built in</source>
        <translation>aucune n&apos;est intégrée</translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stem&apos; (a libstemmer name or its ISO 639-1 code: %2)</source>
        <translation>langue &apos;%1&apos; non valide pour &apos;--stem&apos; (un nom libstemmer ou son code ISO 639-1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stop-list&apos; (a name in English or an ISO 639-1 code: %2)</source>
        <translation>langue &apos;%1&apos; non valide pour &apos;--stop-list&apos; (un nom en anglais ou un code ISO 639-1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>invalid sort order &apos;%1&apos; (words or count)</source>
        <translation>ordre de tri &apos;%1&apos; non valide (words ou count)</translation>
    </message>
    <message>
        <source>invalid format &apos;%1&apos; (csv, report, json or counts)</source>
        <translation>format &apos;%1&apos; non valide (csv, report, json ou counts)</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--filter&apos;, &apos;--sort&apos;, &apos;--totals&apos; or &apos;--context&apos;</source>
        <translation>&apos;--format counts&apos; écrit un décompte partiel&#xa0;: il n&apos;accepte ni &apos;--filter&apos;, ni &apos;--sort&apos;, ni &apos;--totals&apos;, ni &apos;--context&apos;</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--stop-list&apos; or &apos;--filter-phrase-edges&apos;</source>
        <translation>&apos;--format counts&apos; écrit un décompte partiel&#xa0;: il n&apos;accepte ni &apos;--stop-list&apos; ni &apos;--filter-phrase-edges&apos;</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--collocates&apos;</source>
        <translation>&apos;--format counts&apos; écrit un décompte partiel&#xa0;: il n&apos;accepte pas &apos;--collocates&apos;</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--collocates&apos;</source>
        <translation>l&apos;option &apos;--merge&apos; lit des décomptes partiels&#xa0;: elle n&apos;accepte pas &apos;--collocates&apos;</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--context&apos;</source>
        <translation>l&apos;option &apos;--merge&apos; lit des décomptes partiels&#xa0;: elle n&apos;accepte pas &apos;--context&apos;</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--input-format&apos;</source>
        <translation>l&apos;option &apos;--merge&apos; lit des décomptes partiels&#xa0;: elle n&apos;accepte pas &apos;--input-format&apos;</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts from named files, not from standard input</source>
        <translation>l&apos;option &apos;--merge&apos; lit des décomptes partiels dans des fichiers nommés, pas dans l&apos;entrée standard</translation>
    </message>
    <message>
        <source>option &apos;--width&apos; needs &apos;--context&apos;</source>
        <translation>l&apos;option &apos;--width&apos; nécessite &apos;--context&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--collocates&apos;</source>
        <translation>l&apos;option &apos;%1&apos; nécessite &apos;--collocates&apos;</translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--context&apos; do not go together</source>
        <translation>les options &apos;--collocates&apos; et &apos;--context&apos; sont incompatibles</translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--stats&apos; do not go together</source>
        <translation>les options &apos;--collocates&apos; et &apos;--stats&apos; sont incompatibles</translation>
    </message>
    <message>
        <source>option &apos;--collocates&apos; ranks its own table: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>l&apos;option &apos;--collocates&apos; classe son propre tableau&#xa0;: elle n&apos;accepte ni &apos;--sort&apos; ni &apos;--totals&apos;</translation>
    </message>
    <message>
        <source>options &apos;--stats&apos; and &apos;--context&apos; do not go together</source>
        <translation>les options &apos;--stats&apos; et &apos;--context&apos; sont incompatibles</translation>
    </message>
    <message>
        <source>option &apos;--stats&apos; writes the statistics: it takes no &apos;--sort&apos;, and no &apos;--format&apos; but json</source>
        <translation>l&apos;option &apos;--stats&apos; écrit les statistiques&#xa0;: elle n&apos;accepte pas &apos;--sort&apos;, ni d&apos;autre &apos;--format&apos; que json</translation>
    </message>
    <message>
        <source>option &apos;--context&apos; lists occurrences: it takes no &apos;--format&apos;, &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>l&apos;option &apos;--context&apos; liste des occurrences&#xa0;: elle n&apos;accepte ni &apos;--format&apos;, ni &apos;--sort&apos;, ni &apos;--totals&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:%2</source>
        <translation>l&apos;option &apos;%1&apos; est ambiguë&#x202f;; possibilités&#xa0;:%2</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option &apos;%1&apos; non reconnue</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>l&apos;option &apos;%1&apos; n&apos;accepte pas d&apos;argument</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>option non valide -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;option &apos;%1&apos; nécessite un argument</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>l&apos;option nécessite un argument -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the output file as given, then what went wrong with it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no occurrence of %1</source>
        <translation>aucune occurrence de %1</translation>
    </message>
    <message>
        <source>Try &apos;lexiquant-count --help&apos; for more information.</source>
        <translation>Essayez &apos;lexiquant-count --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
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
        <translation>compter les groupes de N mots (2 à 5) au lieu des mots&#x202f;;
1 compte les mots (par défaut). Un groupe de mots ne
franchit pas une fin de ligne, une fin de phrase (. ! ?
et autres), ; ou :, ni le passage d&apos;un FILE au
suivant</translation>
    </message>
    <message>
        <source>leave out the words listed in FILE, one per line; with -p,
the phrases that hold such a word or equal a line as a whole.
Several -f combine their lists</source>
        <translation>ignorer les mots listés dans FILE, un par ligne&#x202f;; avec
-p, les groupes de mots qui contiennent un tel mot ou qui
sont égaux à une ligne entière. Plusieurs -f réunissent
leurs listes</translation>
    </message>
    <message>
        <source>add the stop list of LANG (a name in English or an ISO
639-1 code: english or en, german or de, ...) to the words
that -f leaves out; several combine</source>
        <translation>ajouter la liste de mots vides de LANG (un nom en anglais
ou un code ISO 639-1&#xa0;: english ou en, german ou de, ...)
aux mots que -f ignore&#x202f;; plusieurs se combinent</translation>
    </message>
    <message>
        <source>with -p, leave out a phrase only when its first or last word
is such a word, or the whole phrase is a line of the lists</source>
        <translation>avec -p, n&apos;ignorer un groupe de mots que si son premier
ou son dernier mot est un tel mot, ou si le groupe entier
est une ligne des listes</translation>
    </message>
    <message>
        <source>words (default) or count (descending counts)</source>
        <translation>words (par défaut) ou count (nombres décroissants)</translation>
    </message>
    <message>
        <source>csv (default, as Save results writes), report (the printed
report&apos;s lines), json, or counts (a partial count: every
word as spelled with its count, for --merge; no -f or -s)</source>
        <translation>csv (par défaut, comme l&apos;écrit «&#xa0;Enregistrer les
résultats&#xa0;»), report (les lignes du rapport imprimé),
json ou counts (un décompte partiel&#xa0;: chaque mot tel
qu&apos;écrit avec son nombre, pour --merge&#x202f;; ni -f ni -s)</translation>
    </message>
    <message>
        <source>how the FILEs are read: auto (default: a PDF or a zip by its
first bytes, then by the name: .html .htm .xhtml .pdf .docx
.odt .epub .md .markdown, plain text otherwise), text, html,
pdf, docx, odt, epub or markdown for every FILE, standard
input too</source>
        <translation>comment les FILE sont lus&#xa0;: auto (par défaut&#xa0;: un PDF ou
un zip d&apos;après ses premiers octets, puis d&apos;après le nom&#xa0;:
.html .htm .xhtml .pdf .docx .odt .epub .md .markdown,
texte brut sinon), text, html, pdf, docx, odt, epub ou
markdown pour chaque FILE, l&apos;entrée standard aussi</translation>
    </message>
    <message>
        <source>an apostrophe or a hyphen between two letters or digits is
part of the word: don&apos;t, well-known (&apos; and U+2019 count as
one, - U+2010 and U+2011 too)</source>
        <translation>une apostrophe ou un trait d&apos;union entre deux lettres ou
chiffres fait partie du mot&#xa0;: don&apos;t, well-known (&apos; et
U+2019 comptent comme un seul, - U+2010 et U+2011 aussi)</translation>
    </message>
    <message>
        <source>leave out the words made only of digits (2024): they count
nowhere, and a phrase runs on over them</source>
        <translation>ignorer les mots faits uniquement de chiffres (2024)&#xa0;:
ils ne comptent nulle part, et un groupe de mots continue
par-dessus</translation>
    </message>
    <message>
        <source>words that differ in letter case are different words</source>
        <translation>les mots qui diffèrent par la casse sont des mots
différents</translation>
    </message>
    <message>
        <source>words with the same stem in LANG (a libstemmer name or its
ISO 639-1 code: english or en, ...) are one row, shown as
its most frequent form: run, runs, running</source>
        <translation>les mots de même racine en LANG (un nom libstemmer ou son
code ISO 639-1&#xa0;: english ou en, ...) forment une seule
ligne, affichée sous leur forme la plus fréquente&#xa0;: run,
runs, running</translation>
    </message>
    <message>
        <source>the forms of a headword count for it, by the lemma list in
FILE: a headword a line with its forms, go -&gt; went, gone;
with --stem, the list first, then the stems of the rest</source>
        <translation>les formes d&apos;un lemme comptent pour lui, d&apos;après la liste
de lemmes de FILE&#xa0;: un lemme par ligne avec ses formes,
go -&gt; went, gone&#x202f;; avec --stem, la liste d&apos;abord, puis
les racines du reste</translation>
    </message>
    <message>
        <source>write to FILE instead of standard output (- is standard
output)</source>
        <translation>écrire dans FILE au lieu de la sortie standard (- est la
sortie standard)</translation>
    </message>
    <message>
        <source>also write the two totals to standard error</source>
        <translation>écrire aussi les deux totaux sur la sortie d&apos;erreur
standard</translation>
    </message>
    <message>
        <source>write the statistics instead of the table, one &apos;Label: value&apos;
line each: the totals, the type/token ratio, the hapax
legomena, and for words the average word length and the
longest word; with --format json, as one JSON object</source>
        <translation>écrire les statistiques au lieu du tableau, une ligne
&apos;Label: value&apos; chacune&#xa0;: les totaux, le rapport
types/occurrences, les hapax et, pour les mots, la
longueur moyenne des mots et le mot le plus long&#x202f;; avec
--format json, en un seul objet JSON</translation>
    </message>
    <message>
        <source>list the occurrences of WORD (N words with -p N) instead of
the table, one line each: FILE, LINE, COLUMN, LEFT, MATCH and
RIGHT, separated by tabs; exit status 1 when there is none</source>
        <translation>lister les occurrences de WORD (N mots avec -p N) au lieu
du tableau, une ligne chacune&#xa0;: FILE, LINE, COLUMN, LEFT,
MATCH et RIGHT, séparés par des tabulations&#x202f;; code de
sortie 1 s&apos;il n&apos;y en a aucune</translation>
    </message>
    <message>
        <source>characters of context on each side (0 to 1000, default 40)</source>
        <translation>caractères de contexte de chaque côté (0 à 1000, 40 par
défaut)</translation>
    </message>
    <message>
        <source>write the collocates of WORD (N words with -p N) instead of
the table: the words that stand near its occurrences, ranked
by how much more often than chance, as CSV lines
collocate,left,right,total,frequency,MEASURE (or --format
report or json); exit status 1 when WORD does not occur</source>
        <translation>écrire les cooccurrents de WORD (N mots avec -p N) au
lieu du tableau&#xa0;: les mots qui se trouvent près de ses
occurrences, classés selon combien plus souvent que le
hasard, en lignes CSV
collocate,left,right,total,frequency,MEASURE (ou --format
report ou json)&#x202f;; code de sortie 1 si WORD n&apos;apparaît pas</translation>
    </message>
    <message>
        <source>with --collocates: the words looked at before and after each
occurrence, 0 to 10 each (default 5,5); --span N is N,N</source>
        <translation>avec --collocates&#xa0;: les mots examinés avant et après
chaque occurrence, 0 à 10 de chaque côté (5,5 par
défaut)&#x202f;; --span N vaut N,N</translation>
    </message>
    <message>
        <source>with --collocates: rank by mi, mi3, t (T-score), ll
(log-likelihood, the default), logdice or freq</source>
        <translation>avec --collocates&#xa0;: classer selon mi, mi3, t (score T),
ll (log-vraisemblance, par défaut), logdice ou freq</translation>
    </message>
    <message>
        <source>with --collocates: only the words that stand near WORD at
least N times (default 3)</source>
        <translation>avec --collocates&#xa0;: seulement les mots qui se trouvent
près de WORD au moins N fois (3 par défaut)</translation>
    </message>
    <message>
        <source>with --collocates: only the words that occur at least N
times in all (default 3)</source>
        <translation>avec --collocates&#xa0;: seulement les mots qui apparaissent
au moins N fois en tout (3 par défaut)</translation>
    </message>
    <message>
        <source>with --collocates: a span stops at a line end; it never
runs from one FILE into the next</source>
        <translation>avec --collocates&#xa0;: une fenêtre s&apos;arrête à une fin de
ligne&#x202f;; elle ne passe jamais d&apos;un FILE au suivant</translation>
    </message>
    <message>
        <source>count each large file with N threads (1 to 1024; default:
the number of processors); the output is the same</source>
        <translation>compter chaque gros fichier avec N threads (1 à 1024&#x202f;;
par défaut&#xa0;: le nombre de processeurs)&#x202f;; la sortie est la
même</translation>
    </message>
    <message>
        <source>the FILEs are partial counts (--format counts) of texts,
in the order of those texts: write what counting the texts
together writes. The counts must have the same word forms,
which apply here: options for them (--keep-apostrophes-hyphens
to --lemmas), if given, must be theirs; counts made with a
lemma list need it again (but for --format counts)</source>
        <translation>les FILE sont des décomptes partiels (--format counts) de
textes, dans l&apos;ordre de ces textes&#xa0;: écrire ce
qu&apos;écrirait le décompte des textes ensemble. Les
décomptes doivent avoir les mêmes formes des mots, qui
s&apos;appliquent ici&#xa0;: les options qui les règlent
(--keep-apostrophes-hyphens à --lemmas), si elles sont
données, doivent être les leurs&#x202f;; les décomptes faits
avec une liste de lemmes en ont de nouveau besoin (sauf
pour --format counts)</translation>
    </message>
    <message>
        <source>count each FILE (two or more) alone and write a row per
word of them all: its count in each FILE, the total, the
FILEs it occurs in (range), DP and DP_norm (how evenly it
spreads: 0 as the FILEs&apos; sizes, towards 1 all in one);
-s count orders by the total</source>
        <translation>compter chaque FILE (deux ou plus) séparément et écrire
une ligne par mot de l&apos;ensemble&#xa0;: son nombre dans chaque
FILE, le total, les FILE où il apparaît (range), DP et
DP_norm (régularité de sa répartition&#xa0;: 0 selon la taille
des FILE, vers 1 tout dans un seul)&#x202f;; -s count trie par
le total</translation>
    </message>
    <message>
        <source>write the keywords of the FILEs (the target, counted
together) against the reference: the words far more
frequent in the target by log-likelihood, strongest first,
with their frequencies per million words and Log Ratio</source>
        <translation>écrire les mots-clés des FILE (la cible, comptée
ensemble) par rapport à la référence&#xa0;: les mots bien plus
fréquents dans la cible selon la log-vraisemblance, les
plus forts d&apos;abord, avec leurs fréquences par million de
mots et le Log Ratio</translation>
    </message>
    <message>
        <source>a text of the reference (several combine). With --by-text
or --keywords a FILE or REF that is a partial count stands
for its texts; it must have -p&apos;s length and word forms</source>
        <translation>un texte de la référence (plusieurs se combinent). Avec
--by-text ou --keywords, un FILE ou REF qui est un
décompte partiel représente ses textes&#x202f;; il doit avoir la
longueur de -p et les mêmes formes des mots</translation>
    </message>
    <message>
        <source>the keywords&apos; level: 0.05, 0.01, 0.001 (default), 0.0001</source>
        <translation>le seuil des mots-clés&#xa0;: 0.05, 0.01, 0.001 (par défaut),
0.0001</translation>
    </message>
    <message>
        <source>divide the level by the number of distinct words</source>
        <translation>diviser le seuil par le nombre de mots distincts</translation>
    </message>
    <message>
        <source>a keyword occurs N times or more (default 3) in the target,
a negative keyword in the reference</source>
        <translation>un mot-clé apparaît N fois ou plus (3 par défaut) dans la
cible, un mot-clé négatif dans la référence</translation>
    </message>
    <message>
        <source>the keywords far less frequent in the target too, after
the others</source>
        <translation>aussi les mots-clés bien moins fréquents dans la cible,
après les autres</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>success</source>
        <translation>succès</translation>
    </message>
    <message>
        <source>no text to count (with --context or --collocates: no occurrence of WORD;
with --keywords: no word in the target or the reference)</source>
        <translation>aucun texte à compter (avec --context ou --collocates&#xa0;: aucune occurrence
de WORD&#x202f;; avec --keywords&#xa0;: aucun mot dans la cible ou la référence)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>mauvaise utilisation</translation>
    </message>
    <message>
        <source>a file cannot be read or written (also standard output, and standard error
with --totals), a document cannot be read or a web page cannot be fetched</source>
        <translation>un fichier ne peut être lu ou écrit (y compris la sortie standard, et la
sortie d&apos;erreur standard avec --totals), un document ne peut être lu ou une
page web ne peut être téléchargée</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the collation locale cannot be used (ICU rejects its name)</source>
        <translation>la locale de collation est inutilisable (ICU rejette son nom)</translation>
    </message>
    <message>
        <source>Usage: lexiquant-count [OPTION]... [FILE]...</source>
        <translation>Usage&#xa0;: lexiquant-count [OPTION]... [FILE]...</translation>
    </message>
    <message>
        <source>Count the words of text files as Lexiquant&apos;s Count Words does: every distinct word
with its count and its share of all words, letter case ignored.
With no FILE, or when FILE is -, read standard input. Several files are counted
as one text, in the order given. A web page, a PDF, a Word, OpenDocument or EPUB
document or a Markdown file counts the text its reader sees (see --input-format);
a FILE that starts with http:// or https:// is fetched.</source>
        <translation>Compte les mots de fichiers texte comme le fait «&#xa0;Compter les mots&#xa0;» de
Lexiquant&#xa0;: chaque mot distinct avec son nombre et sa part de tous les mots,
sans tenir compte de la casse.
Sans FILE, ou quand FILE est -, lit l&apos;entrée standard. Plusieurs fichiers sont
comptés comme un seul texte, dans l&apos;ordre donné. Pour une page web, un PDF, un
document Word, OpenDocument ou EPUB ou un fichier Markdown, c&apos;est le texte que
voit son lecteur qui compte (voir --input-format)&#x202f;; un FILE qui commence par
http:// ou https:// est téléchargé.</translation>
    </message>
    <message>
        <source>Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal
separator comes from LC_NUMERIC.</source>
        <translation>Les mots sont comparés selon la collation de LC_COLLATE (ou LC_ALL, LANG)&#x202f;; le
séparateur décimal vient de LC_NUMERIC.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Code de sortie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CsvFileDialog</name>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV file (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Fichier CSV (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Tous les fichiers (%1)</translation>
    </message>
</context>
<context>
    <name>DispersionStrip</name>
    <message>
        <source>Dispersion</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Where the occurrences stand in the text; Return shows the marked one in the list</source>
        <translation>Où se trouvent les occurrences dans le texte&#x202f;; Entrée affiche celle marquée dans la liste</translation>
    </message>
    <message>
        <source>Where the occurrences stand in the text, from its first row to its last; click to pick the nearest one</source>
        <translation>Où se trouvent les occurrences dans le texte, de sa première ligne à sa dernière&#x202f;; cliquez pour choisir la plus proche</translation>
    </message>
    <message>
        <source>Occurrence %1 of %2: row %3 of %4, column %5</source>
        <translation>Occurrence %1 sur %2&#xa0;: ligne %3 sur %4, colonne %5</translation>
    </message>
</context>
<context>
    <name>DocumentErrors</name>
    <message>
        <source>The document %1</source>
        <extracomment>%1 is what is wrong, one of this context&apos;s texts that start with a verb: &quot;is damaged: word/document.xml is missing&quot;, &quot;cannot be read: ...&quot;</extracomment>
        <translation>Le document %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <extracomment>%1 is a document&apos;s name, %2 what is wrong with it: &quot;is protected by a password&quot;</extracomment>
        <translation>«&#xa0;%1&#xa0;» %2</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s document module</source>
        <translation>%1 n&apos;est pas le module de documents de ce programme</translation>
    </message>
    <message>
        <source>The document readers cannot be loaded (%1)</source>
        <translation>Impossible de charger les lecteurs de documents (%1)</translation>
    </message>
    <message>
        <source>is too large to be read in the memory there is</source>
        <translation>est trop grand pour être lu dans la mémoire disponible</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>is too large: its text would be more than %1 MiB, far more than a document of its size holds</source>
        <translation>est trop grand&#xa0;: son texte dépasserait %1 Mio, bien plus que ce que contient un document de cette taille</translation>
    </message>
    <message>
        <source>is damaged: %1 is missing</source>
        <translation>est endommagé&#xa0;: %1 manque</translation>
    </message>
    <message>
        <source>is not a Word document: its main part %1 holds no Word text</source>
        <translation>n&apos;est pas un document Word&#xa0;: sa partie principale %1 ne contient aucun texte Word</translation>
    </message>
    <message>
        <source>is damaged: %1 names no package document</source>
        <translation>est endommagé&#xa0;: %1 ne nomme aucun document de paquet</translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s %1 is missing</source>
        <translation>est endommagé&#xa0;: %1 du livre manque</translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s spine names &quot;%1&quot;, which its manifest does not list</source>
        <translation>est endommagé&#xa0;: l&apos;ordre de lecture (spine) du livre nomme «&#xa0;%1&#xa0;», que son manifeste ne liste pas</translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2)</source>
        <translation>Impossible de démarrer le programme auxiliaire %1 (%2)</translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2: %3)</source>
        <translation>Impossible de démarrer le programme auxiliaire %1 (%2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>a file in memory for its input</source>
        <translation>un fichier en mémoire pour son entrée</translation>
    </message>
    <message>
        <source>its input</source>
        <translation>son entrée</translation>
    </message>
    <message>
        <source>a pipe for its output</source>
        <translation>un tube pour sa sortie</translation>
    </message>
    <message>
        <source>The output of a helper program cannot be read (%1)</source>
        <translation>Impossible de lire la sortie d&apos;un programme auxiliaire (%1)</translation>
    </message>
    <message>
        <source>The character set %1 cannot be read: ICU has no converter %2</source>
        <translation>Le jeu de caractères %1 ne peut pas être lu&#xa0;: ICU n&apos;a pas de convertisseur %2</translation>
    </message>
    <message>
        <source>is written in the character set %1, which web browsers do not read</source>
        <translation>est écrit dans le jeu de caractères %1, que les navigateurs web ne lisent pas</translation>
    </message>
    <message>
        <source>is too large: its markup would take more than %1 MiB to read</source>
        <translation>est trop grand&#xa0;: la lecture de son balisage demanderait plus de %1 Mio</translation>
    </message>
    <message>
        <source>is too large: web pages of more than %1 MiB are not read</source>
        <translation>est trop grand&#xa0;: les pages web de plus de %1 Mio ne sont pas lues</translation>
    </message>
    <message>
        <source>is nested too deeply: its elements lie at least %1 inside one another, which would take minutes to read</source>
        <translation>est trop profondément imbriqué&#xa0;: ses éléments s&apos;emboîtent sur au moins %1 niveaux, ce qui prendrait des minutes à lire</translation>
    </message>
    <message>
        <source>is too complex: parsing its markup would take minutes</source>
        <translation>est trop complexe&#xa0;: l&apos;analyse de son balisage prendrait des minutes</translation>
    </message>
    <message>
        <source>cannot be read: the Markdown parser ran out of memory</source>
        <translation>ne peut pas être lu&#xa0;: l&apos;analyseur Markdown a manqué de mémoire</translation>
    </message>
    <message>
        <source>is too large: a Markdown document of 2 GiB or more cannot be read</source>
        <translation>est trop grand&#xa0;: un document Markdown de 2 Gio ou plus ne peut pas être lu</translation>
    </message>
    <message>
        <source>is too large: a PDF document of 2 GiB or more cannot be read</source>
        <translation>est trop grand&#xa0;: un document PDF de 2 Gio ou plus ne peut pas être lu</translation>
    </message>
    <message>
        <source>is not a readable PDF document</source>
        <translation>n&apos;est pas un document PDF lisible</translation>
    </message>
    <message>
        <source>is protected by a password</source>
        <translation>est protégé par un mot de passe</translation>
    </message>
    <message>
        <source>is too costly to read: its pages take more than %1 seconds</source>
        <translation>est trop coûteux à lire&#xa0;: ses pages demandent plus de %1 secondes</translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1 (%2)</source>
        <translation>ne peut pas être lu&#xa0;: le lecteur PDF s&apos;est arrêté sur le signal %1 (%2)</translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1</source>
        <translation>ne peut pas être lu&#xa0;: le lecteur PDF s&apos;est arrêté sur le signal %1</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer (exit status %2)</source>
        <translation>Le programme auxiliaire %1 du lecteur PDF s&apos;est terminé sans répondre (code de sortie %2)</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer</source>
        <translation>Le programme auxiliaire %1 du lecteur PDF s&apos;est terminé sans répondre</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 answered out of order</source>
        <translation>Le programme auxiliaire %1 du lecteur PDF a répondu dans le désordre</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more memory than there is</source>
        <translation>est trop coûteux à lire&#xa0;: ses pages demandent plus de mémoire qu&apos;il n&apos;y en a</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 GiB of memory</source>
        <translation>est trop coûteux à lire&#xa0;: ses pages demandent plus de %1 Gio de mémoire</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 MiB of memory</source>
        <translation>est trop coûteux à lire&#xa0;: ses pages demandent plus de %1 Mio de mémoire</translation>
    </message>
    <message>
        <source>is too large: the text of one of its pages would be more than 4 GiB</source>
        <translation>est trop grand&#xa0;: le texte d&apos;une de ses pages dépasserait 4 Gio</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper wrote what is not a record of its answer</source>
        <translation>Le programme auxiliaire du lecteur PDF a écrit autre chose qu&apos;un enregistrement de sa réponse</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>the page is larger than %1</source>
        <translation>la page dépasse %1</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <extracomment>%1 is the status code and the reason phrase as HTTP gives them: &quot;404 Not Found&quot;</extracomment>
        <translation>le serveur a répondu %1</translation>
    </message>
    <message>
        <source>the server cannot be found</source>
        <translation>le serveur est introuvable</translation>
    </message>
    <message>
        <source>the proxy server cannot be found</source>
        <translation>le serveur mandataire est introuvable</translation>
    </message>
    <message>
        <source>the connection was refused</source>
        <translation>la connexion a été refusée</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <source>no answer in %1 second</source>
        <translation>aucune réponse en %1 seconde</translation>
    </message>
    <message>
        <source>no answer in %1 seconds</source>
        <translation>aucune réponse en %1 secondes</translation>
    </message>
    <message>
        <source>the certificate is not trusted</source>
        <translation>le certificat n&apos;est pas fiable</translation>
    </message>
    <message>
        <source>the trusted certificates cannot be read</source>
        <translation>les certificats de confiance ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>no secure connection could be made</source>
        <translation>aucune connexion sécurisée n&apos;a pu être établie</translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation>l&apos;adresse n&apos;est pas valide</translation>
    </message>
    <message>
        <source>only http and https addresses can be opened</source>
        <translation>seules les adresses http et https peuvent être ouvertes</translation>
    </message>
    <message>
        <source>the server closed the connection without an answer</source>
        <translation>le serveur a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>the connection was broken off</source>
        <translation>la connexion a été interrompue</translation>
    </message>
    <message>
        <source>the page arrived incomplete</source>
        <translation>la page est arrivée incomplète</translation>
    </message>
    <message>
        <source>the page&apos;s compression is damaged</source>
        <translation>la compression de la page est endommagée</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not HTTP</source>
        <translation>la réponse du serveur n&apos;est pas du HTTP</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>trop de redirections</translation>
    </message>
    <message>
        <source>the web library cannot be started</source>
        <translation>la bibliothèque web ne peut pas être démarrée</translation>
    </message>
    <message>
        <source>this system&apos;s libcurl lacks what the fetch needs</source>
        <translation>la libcurl de ce système n&apos;a pas ce que le téléchargement demande</translation>
    </message>
    <message>
        <source>it leads to an address that is not a web page</source>
        <translation>elle mène à une adresse qui n&apos;est pas une page web</translation>
    </message>
    <message>
        <source>a secure page may not lead to an insecure one</source>
        <translation>une page sécurisée ne peut pas mener à une page non sécurisée</translation>
    </message>
    <message>
        <source>is damaged: %1 is nested more than %2 elements deep</source>
        <translation>est endommagé&#xa0;: %1 imbrique plus de %2 niveaux d&apos;éléments</translation>
    </message>
    <message>
        <source>is damaged: %1 declares XML entities, which this program does not read</source>
        <translation>est endommagé&#xa0;: %1 déclare des entités XML, que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>is damaged: %1 is not well-formed XML (line %2: %3)</source>
        <translation>est endommagé&#xa0;: %1 n&apos;est pas du XML bien formé (ligne %2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>is encrypted in a way this program cannot read</source>
        <translation>est chiffré d&apos;une manière que ce programme ne sait pas lire</translation>
    </message>
    <message>
        <source>is damaged: %1 is compressed in a way this program cannot read</source>
        <translation>est endommagé&#xa0;: %1 est compressé d&apos;une manière que ce programme ne sait pas lire</translation>
    </message>
    <message>
        <source>is damaged: %1 cannot be unpacked (%2)</source>
        <translation>est endommagé&#xa0;: %1 ne peut pas être décompressé (%2)</translation>
    </message>
    <message>
        <source>is not a readable zip archive</source>
        <translation>n&apos;est pas une archive zip lisible</translation>
    </message>
    <message>
        <source>is too large: its parts would unpack to more than %1 MiB, far more than a document of its size holds</source>
        <translation>est trop grand&#xa0;: ses parties se décompresseraient en plus de %1 Mio, bien plus que ce que contient un document de cette taille</translation>
    </message>
    <message>
        <source>is damaged: %1 unpacks to more than its declared size</source>
        <translation>est endommagé&#xa0;: %1 se décompresse au-delà de sa taille déclarée</translation>
    </message>
    <message>
        <source>is too large: its %1 is %2 MiB</source>
        <translation>est trop grand&#xa0;: sa partie %1 fait %2 Mio</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot hold a document&apos;s text in memory. %1</source>
        <translation>Impossible de garder le texte d&apos;un document en mémoire. %1</translation>
    </message>
</context>
<context>
    <name>FormErrors</name>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. Line %2: %3</source>
        <translation>Impossible de lire la liste de lemmes «&#xa0;%1&#xa0;». Ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>no &quot;-&gt;&quot;.</source>
        <translation>pas de «&#xa0;-&gt;&#xa0;».</translation>
    </message>
    <message>
        <source>more than one &quot;-&gt;&quot;.</source>
        <translation>plus d&apos;un «&#xa0;-&gt;&#xa0;».</translation>
    </message>
    <message>
        <source>no headword.</source>
        <translation>pas de lemme.</translation>
    </message>
    <message>
        <source>more than one headword.</source>
        <translation>plus d&apos;un lemme.</translation>
    </message>
    <message>
        <source>a form has a blank inside (forms are separated by commas).</source>
        <translation>une forme contient une espace (les formes sont séparées par des virgules).</translation>
    </message>
    <message>
        <source>no forms.</source>
        <translation>pas de formes.</translation>
    </message>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. It is larger than %2.</source>
        <translation>Impossible de lire la liste de lemmes «&#xa0;%1&#xa0;». Elle dépasse %2.</translation>
    </message>
    <message>
        <source>Cannot find the stem of a word (%1: %2)</source>
        <translation>Impossible de trouver la racine d&apos;un mot (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>There is no stemmer for the language &quot;%1&quot;</source>
        <translation>Il n&apos;y a pas de raciniseur pour la langue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No stop list for the language &quot;%1&quot;</source>
        <translation>Aucune liste de mots vides pour la langue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>KeywordChart</name>
    <message>
        <source>No key phrases</source>
        <translation>Aucune expression-clé</translation>
    </message>
    <message>
        <source>No keywords</source>
        <translation>Aucun mot-clé</translation>
    </message>
    <message>
        <source>1 positive key phrase</source>
        <translation>1 expression-clé positive</translation>
    </message>
    <message>
        <source>%1 positive key phrases</source>
        <translation>%1 expressions-clés positives</translation>
    </message>
    <message>
        <source>1 negative key phrase</source>
        <translation>1 expression-clé négative</translation>
    </message>
    <message>
        <source>%1 negative key phrases</source>
        <translation>%1 expressions-clés négatives</translation>
    </message>
    <message>
        <source>1 positive keyword</source>
        <translation>1 mot-clé positif</translation>
    </message>
    <message>
        <source>%1 positive keywords</source>
        <translation>%1 mots-clés positifs</translation>
    </message>
    <message>
        <source>1 negative keyword</source>
        <translation>1 mot-clé négatif</translation>
    </message>
    <message>
        <source>%1 negative keywords</source>
        <translation>%1 mots-clés négatifs</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The positive and the negative keywords of the picture: &quot;20 positive keywords, 3 negative keywords&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The strongest key phrases by Log Ratio: %1</source>
        <translation>Les expressions-clés les plus fortes selon le Log Ratio&#xa0;: %1</translation>
    </message>
    <message>
        <source>The strongest keywords by Log Ratio: %1</source>
        <translation>Les mots-clés les plus forts selon le Log Ratio&#xa0;: %1</translation>
    </message>
    <message>
        <source>Keyword bars</source>
        <translation>Barres des mots-clés</translation>
    </message>
    <message>
        <source>The strongest positive and negative keywords by Log Ratio; Return picks a bar&apos;s row in the table</source>
        <translation>Les mots-clés positifs et négatifs les plus forts selon le Log Ratio&#x202f;; Entrée choisit la ligne d&apos;une barre dans le tableau</translation>
    </message>
    <message>
        <source>%1: Log Ratio %2, a negative keyword</source>
        <translation>%1&#xa0;: Log Ratio %2, un mot-clé négatif</translation>
    </message>
    <message>
        <source>%1: Log Ratio %2, a positive keyword</source>
        <translation>%1&#xa0;: Log Ratio %2, un mot-clé positif</translation>
    </message>
    <message>
        <source>more frequent in the target</source>
        <translation>plus fréquent dans la cible</translation>
    </message>
    <message>
        <source>less frequent in the target</source>
        <translation>moins fréquent dans la cible</translation>
    </message>
</context>
<context>
    <name>KeywordModel</name>
    <message>
        <source>Negative keyword: less frequent in the target</source>
        <translation>Mot-clé négatif&#xa0;: moins fréquent dans la cible</translation>
    </message>
    <message>
        <source>Positive keyword: more frequent in the target</source>
        <translation>Mot-clé positif&#xa0;: plus fréquent dans la cible</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Groupe de mots</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Per million</source>
        <translation>Par million</translation>
    </message>
    <message>
        <source>Reference count</source>
        <translation>Nombre dans la référence</translation>
    </message>
    <message>
        <source>Reference per million</source>
        <translation>Référence par million</translation>
    </message>
    <message>
        <source>Log-likelihood</source>
        <translation>Log-vraisemblance</translation>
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
        <translation>Textes de la cible et de la référence</translation>
    </message>
    <message>
        <source>Check the texts of the target and of the reference (Space checks the current cell)</source>
        <translation>Cochez les textes de la cible et de la référence (Espace coche la cellule courante)</translation>
    </message>
    <message>
        <source>&amp;Add Counts File ...</source>
        <translation>&amp;Ajouter un fichier de décomptes ...</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Find the keywords of the target against the reference.</source>
        <translation>Trouvez les mots-clés de la cible par rapport à la référence.</translation>
    </message>
    <message>
        <source>Show in conte&amp;xt</source>
        <translation>Afficher en conte&amp;xte</translation>
    </message>
    <message>
        <source>&amp;Save as CSV ...</source>
        <translation>Enregistrer en C&amp;SV ...</translation>
    </message>
    <message>
        <source>Save &amp;picture ...</source>
        <translation>Enregistrer l&apos;&amp;image ...</translation>
    </message>
    <message>
        <source>Significance levels</source>
        <translation>Seuils de signification</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <extracomment>A significance level: &quot;p &lt; 0.05&quot;</extracomment>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>Bonferroni&apos;s &amp;correction</source>
        <translation>&amp;Correction de Bonferroni</translation>
    </message>
    <message>
        <source>&amp;Negative keywords too</source>
        <translation>Mots-clés &amp;négatifs aussi</translation>
    </message>
    <message>
        <source>&amp;Find Keywords</source>
        <translation>&amp;Trouver les mots-clés</translation>
    </message>
    <message>
        <source>Si&amp;gnificance:</source>
        <translation>Seuil de si&amp;gnification&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Minimum count:</source>
        <translation>Nombre &amp;minimal&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;, &quot;es&quot;, &quot;ru&quot;): the menus that list languages name them in it.</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>LongOperation</name>
    <message>
        <source>Another command is still at work</source>
        <translation>Une autre commande est encore en cours</translation>
    </message>
</context>
<context>
    <name>NetworkPicture</name>
    <message>
        <source>Nearer the node: the stronger collocates. Larger dots: words more frequent in the text.
On its left: those seen more often before it than after it; on its right: the others.</source>
        <translation>Plus près du pôle&#xa0;: les cooccurrents les plus forts. Points plus gros&#xa0;: mots plus fréquents dans le texte.
À sa gauche&#xa0;: ceux vus plus souvent avant lui qu&apos;après&#x202f;; à sa droite&#xa0;: les autres.</translation>
    </message>
</context>
<context>
    <name>PartialCountErrors</name>
    <message>
        <source>it counts %1, not %2</source>
        <translation>il compte des %1, et non des %2</translation>
    </message>
    <message>
        <source>it counts words %1, but the options count them %2</source>
        <translation>il compte les mots %1, mais les options les comptent %2</translation>
    </message>
    <message>
        <source>Cannot merge %1: the counts add up to more than %2</source>
        <translation>Impossible de fusionner %1&#xa0;: les nombres totalisent plus de %2</translation>
    </message>
    <message>
        <source>it counts words %1: the lemma list must be given again with --lemmas</source>
        <translation>il compte les mots %1&#xa0;: la liste de lemmes doit être redonnée avec --lemmas</translation>
    </message>
    <message>
        <source>it counts words %1, but &quot;%2&quot; counts them %3</source>
        <translation>il compte les mots %1, mais «&#xa0;%2&#xa0;» les compte %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands twice</source>
        <translation>&apos;%1&apos; figure deux fois</translation>
    </message>
    <message>
        <source>no stems in &apos;%1&apos;</source>
        <translation>pas de racines en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the lemma list&apos;s hash is not hexadecimal digits</source>
        <translation>le hachage de la liste de lemmes n&apos;est pas en chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no choice of word forms</source>
        <translation>&apos;%1&apos; n&apos;est pas un choix de formes des mots</translation>
    </message>
    <message>
        <source>no choice of word forms</source>
        <translation>aucun choix de formes des mots</translation>
    </message>
    <message>
        <source>as written</source>
        <extracomment>how a partial count counts its words: &quot;it counts words as written&quot;, &quot;... with stem=english&quot;</extracomment>
        <translation>tels qu&apos;écrits</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>avec %1</translation>
    </message>
    <message>
        <source>a line is too long</source>
        <translation>une ligne est trop longue</translation>
    </message>
    <message>
        <source>the last line has no line feed</source>
        <translation>la dernière ligne n&apos;a pas de saut de ligne</translation>
    </message>
    <message>
        <source>Cannot merge &quot;%1&quot;. Line %2: %3</source>
        <translation>Impossible de fusionner «&#xa0;%1&#xa0;». Ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;. Line %2: %3</source>
        <translation>Impossible de comparer «&#xa0;%1&#xa0;». Ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot %1 &quot;%2&quot;. Line %3: %4</source>
        <translation>Impossible d&apos;utiliser «&#xa0;%2&#xa0;» (%1). Ligne %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>&apos;%1 ...&apos; expected</source>
        <translation>&apos;%1 ...&apos; attendu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>entries of a text without words</source>
        <translation>des entrées pour un texte sans mots</translation>
    </message>
    <message>
        <source>a count of 1 or more, a tab and an entry expected</source>
        <translation>un nombre de 1 ou plus, une tabulation et une entrée attendus</translation>
    </message>
    <message>
        <source>the entry is not one word</source>
        <translation>l&apos;entrée n&apos;est pas un seul mot</translation>
    </message>
    <message>
        <source>the entry is not %1 words joined by blanks</source>
        <translation>l&apos;entrée n&apos;est pas %1 mots joints par des espaces</translation>
    </message>
    <message>
        <source>the entry stands twice</source>
        <translation>l&apos;entrée figure deux fois</translation>
    </message>
    <message>
        <source>the counts add up to more than the total</source>
        <translation>les nombres dépassent le total</translation>
    </message>
    <message>
        <source>&apos;end&apos; expected after the entries</source>
        <translation>&apos;end&apos; attendu après les entrées</translation>
    </message>
    <message>
        <source>lines follow &apos;end&apos;</source>
        <translation>des lignes suivent &apos;end&apos;</translation>
    </message>
    <message>
        <source>the counts do not add up to the total</source>
        <translation>les nombres ne font pas le total</translation>
    </message>
    <message>
        <source>not a partial count of lexiquant-count (&apos;%1&apos; expected)</source>
        <translation>pas un décompte partiel de lexiquant-count (&apos;%1&apos; attendu)</translation>
    </message>
    <message>
        <source>the length is not 1 to %1</source>
        <translation>la longueur n&apos;est pas de 1 à %1</translation>
    </message>
    <message>
        <source>&apos;text yes&apos; or &apos;text no&apos; expected</source>
        <translation>&apos;text yes&apos; ou &apos;text no&apos; attendu</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>what a partial count counts: &quot;it counts words, not phrases of 2 words&quot;</extracomment>
        <translation>mots</translation>
    </message>
    <message>
        <source>phrases of %1 words</source>
        <translation>groupes de %1 mots</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
</context>
<context>
    <name>PrintErrors</name>
    <message>
        <source>No result to print!</source>
        <translation>Aucun résultat à imprimer&#x202f;!</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Operation not supported on selected printer</source>
        <translation>Opération non prise en charge par l&apos;imprimante sélectionnée</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante sélectionnée n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>ResultsListView</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>The words or phrases counted, with their counts and percentages. Ctrl+1, Ctrl+2 and Ctrl+3 sort by the first, second and third column, as a click on its heading does; F2 edits the selected word; the menu key opens its menu</source>
        <translation>Les mots ou groupes de mots comptés, avec leurs nombres et pourcentages. Ctrl+1, Ctrl+2 et Ctrl+3 trient par la première, deuxième et troisième colonne, comme un clic sur son en-tête&#x202f;; F2 modifie le mot sélectionné&#x202f;; la touche Menu ouvre son menu</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Groupes de mots</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
</context>
<context>
    <name>StatisticsPanel</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of a line of the statistics: its label and its value</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Lexiquant, its version and its maker</source>
        <translation>Lexiquant, sa version et son auteur</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation>Ouvre la page web de l&apos;auteur dans le navigateur</translation>
    </message>
    <message>
        <source>Check the website for updates and additional information.</source>
        <translation>Consultez le site web pour les mises à jour et d&apos;autres informations.</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address.</extracomment>
        <translation>Courriel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Lexiquant icon</source>
        <translation>Icône de Lexiquant</translation>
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
        <translation>Fichiers texte (%1)</translation>
    </message>
    <message>
        <source>Text file logs (%1)</source>
        <translation>Fichiers journaux (%1)</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>Documents (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy	Ctrl-C</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Copier	Ctrl-C</translation>
    </message>
    <message>
        <source>Cut	Ctrl-X</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Couper	Ctrl-X</translation>
    </message>
    <message>
        <source>Paste	Ctrl-V</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Coller	Ctrl-V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All	Ctrl-A</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Tout sélectionner	Ctrl-A</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the editor that has no name of its own.</extracomment>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Opens a text file or a document in the Words tab</source>
        <translation>Ouvre un fichier texte ou un document dans l&apos;onglet «&#xa0;Mots&#xa0;»</translation>
    </message>
    <message>
        <source>Saves the Results tab&apos;s table as a CSV file</source>
        <translation>Enregistre le tableau de l&apos;onglet «&#xa0;Résultats&#xa0;» dans un fichier CSV</translation>
    </message>
    <message>
        <source>Pastes the clipboard&apos;s text into the Words tab</source>
        <translation>Colle le texte du presse-papiers dans l&apos;onglet «&#xa0;Mots&#xa0;»</translation>
    </message>
    <message>
        <source>Opens the list of words that Count Words leaves out</source>
        <translation>Ouvre la liste des mots que «&#xa0;Compter les mots&#xa0;» ignore</translation>
    </message>
    <message>
        <source>Counts the words of the Words tab and lists them in the Results tab</source>
        <translation>Compte les mots de l&apos;onglet «&#xa0;Mots&#xa0;» et les liste dans l&apos;onglet «&#xa0;Résultats&#xa0;»</translation>
    </message>
    <message>
        <source>Prints the Results tab&apos;s table</source>
        <translation>Imprime le tableau de l&apos;onglet «&#xa0;Résultats&#xa0;»</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and maker</source>
        <translation>Affiche la version et l&apos;auteur du programme</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Ferme le programme</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Address ...</source>
        <translation>Ouvrir une adresse ...</translation>
    </message>
    <message>
        <source>Compare Texts ...</source>
        <translation>Comparer des textes ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Retour à la ligne automatique</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Phrases of %1 Words</source>
        <translation>Groupes de %1 mots</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menus; Left and Right move from one to the next</source>
        <translation>F10 ou Alt ouvre les menus&#x202f;; Gauche et Droite passent de l&apos;un à l&apos;autre</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Word Filter</source>
        <translation>Filtre de mots</translation>
    </message>
    <message>
        <source>Count Words</source>
        <translation>Compter les mots</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Total Word Count: </source>
        <translation>Nombre total de mots&#xa0;: </translation>
    </message>
    <message>
        <source>Total Unique Words: </source>
        <translation>Mots distincts&#xa0;: </translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation>Ouvre la page web de l&apos;auteur dans le navigateur</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>How much of the file is read or of the text counted; Escape cancels</source>
        <translation>Part du fichier lue ou du texte comptée&#x202f;; Échap annule</translation>
    </message>
    <message>
        <source>Open Address</source>
        <translation>Ouvrir une adresse</translation>
    </message>
    <message>
        <source>Web address (http:// or https://):</source>
        <translation>Adresse web (http:// ou https://)&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address: it must start with http:// or https://</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse web&#xa0;: elle doit commencer par http:// ou https://</translation>
    </message>
    <message>
        <source>Text File (CSV) (%1)</source>
        <extracomment>The file type of Save results; %1 is the file name pattern.</extracomment>
        <translation>Fichier texte (CSV) (%1)</translation>
    </message>
    <message>
        <source>Add to filter list</source>
        <translation>Ajouter à la liste de filtrage</translation>
    </message>
    <message>
        <source>Show in context</source>
        <translation>Afficher en contexte</translation>
    </message>
    <message>
        <source>Total Phrase Count: %1</source>
        <translation>Nombre total de groupes de mots&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Word Count: %1</source>
        <translation>Nombre total de mots&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Unique Phrases: %1</source>
        <translation>Groupes de mots distincts&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Unique Words: %1</source>
        <translation>Mots distincts&#xa0;: %1</translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Fichiers texte (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>Lemma List</source>
        <translation>Liste de lemmes</translation>
    </message>
</context>
<context>
    <name>TextErrors</name>
    <message>
        <source>A line of the text is too long for the editor (2 GB or more).</source>
        <translation>Une ligne du texte est trop longue pour l&apos;éditeur (2 Go ou plus).</translation>
    </message>
    <message>
        <source>An edit of 2 GB or more at once is too large for the editor.</source>
        <translation>Une modification de 2 Go ou plus d&apos;un coup est trop grande pour l&apos;éditeur.</translation>
    </message>
</context>
<context>
    <name>TextListModel</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Groupes de mots</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
</context>
<context>
    <name>TextsPane</name>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>&amp;Add Files ...</source>
        <translation>&amp;Ajouter des fichiers ...</translation>
    </message>
    <message>
        <source>Add F&amp;older ...</source>
        <translation>Ajouter un &amp;dossier ...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>Compare the texts to see each word&apos;s count in each.</source>
        <translation>Comparez les textes pour voir le nombre de chaque mot dans chacun.</translation>
    </message>
    <message>
        <source>Words by text</source>
        <translation>Mots par texte</translation>
    </message>
    <message>
        <source>Show in conte&amp;xt</source>
        <translation>Afficher en conte&amp;xte</translation>
    </message>
    <message>
        <source>&amp;Save as CSV ...</source>
        <translation>Enregistrer en C&amp;SV ...</translation>
    </message>
</context>
<context>
    <name>TfrmFilter</name>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture du flux</translation>
    </message>
    <message>
        <source>Text File (%1)</source>
        <extracomment>%1 is the file name pattern.</extracomment>
        <translation>Fichier texte (%1)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>The words that Count Words leaves out, one a line</source>
        <translation>Les mots que «&#xa0;Compter les mots&#xa0;» ignore, un par ligne</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Enregistrer sous ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>F10 opens the menus; Left and Right move from one to the next</source>
        <translation>F10 ouvre les menus&#x202f;; Gauche et Droite passent de l&apos;un à l&apos;autre</translation>
    </message>
    <message>
        <source>Load stop list</source>
        <translation>Charger une liste de mots vides</translation>
    </message>
    <message>
        <source>Filter words from the results display</source>
        <translation>Filtrer des mots de l&apos;affichage des résultats</translation>
    </message>
    <message>
        <source>Filter list</source>
        <translation>Liste de filtrage</translation>
    </message>
    <message>
        <source>One word a line; Tab moves to OK, F10 opens the menus</source>
        <translation>Un mot par ligne&#x202f;; Tab passe à OK, F10 ouvre les menus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Le texte dépasse la capacité de la zone de texte</translation>
    </message>
</context>
<context>
    <name>WordFormsMenu</name>
    <message>
        <source>Word &amp;Forms</source>
        <translation>Formes des &amp;mots</translation>
    </message>
    <message>
        <source>&amp;As written</source>
        <translation>&amp;Telles qu&apos;écrites</translation>
    </message>
    <message>
        <source>&amp;Keep Apostrophes and Hyphens</source>
        <translation>Garder &amp;apostrophes et traits d&apos;union</translation>
    </message>
    <message>
        <source>&amp;Stems</source>
        <translation>&amp;Racines</translation>
    </message>
    <message>
        <source>&amp;Lemma List ...</source>
        <translation>Liste de &amp;lemmes ...</translation>
    </message>
    <message>
        <source>Leave Out &amp;Numbers</source>
        <translation>Ignorer les &amp;nombres</translation>
    </message>
    <message>
        <source>&amp;Match Case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Filter Phrases at Their &amp;Edges</source>
        <translation>Filtrer les groupes de mots à leurs &amp;bords</translation>
    </message>
</context>
</TS>
