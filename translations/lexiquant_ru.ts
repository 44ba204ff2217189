<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error stopped the command</source>
        <translation>Непредвиденная ошибка прервала команду</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Bars</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>The most frequent rows of the count; Return shows a bar&apos;s row in the Results tab</source>
        <translation>Самые частые строки подсчёта; Enter показывает строку столбца на вкладке «Результаты»</translation>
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
        <translation>Фразы</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Охват</translation>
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
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>&amp;Bars:</source>
        <translation>&amp;Столбцы:</translation>
    </message>
    <message>
        <source>Number of bars</source>
        <translation>Число столбцов</translation>
    </message>
    <message>
        <source>Save picture ...</source>
        <translation>Сохранить изображение ...</translation>
    </message>
    <message>
        <source>Saves the chart and the statistics as a PNG or SVG picture</source>
        <translation>Сохраняет диаграмму и статистику в виде изображения PNG или SVG</translation>
    </message>
    <message>
        <source>Count Words to see the chart.</source>
        <translation>Чтобы увидеть диаграмму, подсчитайте слова.</translation>
    </message>
    <message>
        <source>No phrases of %1 words</source>
        <translation>Фраз из %1 слов нет</translation>
    </message>
    <message>
        <source>The most frequent phrase of %1 words</source>
        <translation>Самая частая фраза из %1 слов</translation>
    </message>
    <message>
        <source>The %1 most frequent phrases of %2 words</source>
        <translation>Самые частые фразы из %2 слов (%1)</translation>
    </message>
    <message>
        <source>No words</source>
        <translation>Слов нет</translation>
    </message>
    <message>
        <source>The most frequent word</source>
        <translation>Самое частое слово</translation>
    </message>
    <message>
        <source>The %1 most frequent words</source>
        <translation>Самые частые слова (%1)</translation>
    </message>
    <message>
        <source>%1 of all words</source>
        <extracomment>%1 is the share with its percent sign, as the results table writes it: &quot;40.00%&quot;</extracomment>
        <translation>%1 от всех слов</translation>
    </message>
    <message>
        <source>%1 of all phrases</source>
        <translation>%1 от всех фраз</translation>
    </message>
</context>
<context>
    <name>ChartStatistics</name>
    <message>
        <source>Total Word Count</source>
        <translation>Всего слов</translation>
    </message>
    <message>
        <source>Total Phrase Count</source>
        <translation>Всего фраз</translation>
    </message>
    <message>
        <source>Total Unique Words</source>
        <translation>Всего разных слов</translation>
    </message>
    <message>
        <source>Total Unique Phrases</source>
        <translation>Всего разных фраз</translation>
    </message>
    <message>
        <source>Type/Token Ratio</source>
        <translation>Отношение тип/токен</translation>
    </message>
    <message>
        <source>Hapax Legomena</source>
        <translation>Гапаксы</translation>
    </message>
    <message>
        <source>Average Word Length</source>
        <translation>Средняя длина слова</translation>
    </message>
    <message>
        <source>Longest Word</source>
        <translation>Самое длинное слово</translation>
    </message>
    <message>
        <source>%1 (1 character)</source>
        <translation>%1 (1 символ)</translation>
    </message>
    <message>
        <source>%1 (%2 characters)</source>
        <extracomment>The longest word and its length</extracomment>
        <translation>%1 (символов: %2)</translation>
    </message>
</context>
<context>
    <name>CollocateErrors</name>
    <message>
        <source>A span looks at 0 to %1 words on each side</source>
        <translation>Окно охватывает от 0 до %1 слов с каждой стороны</translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation>Нужно слово или фраза не более чем из пяти слов</translation>
    </message>
    <message>
        <source>An occurrence of the node is not in the text being read</source>
        <translation>Вхождение узла находится не в читаемом тексте</translation>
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
        <translation>T-мера</translation>
    </message>
    <message>
        <source>Log-likelihood</source>
        <translation>Логарифмическое правдоподобие</translation>
    </message>
    <message>
        <source>logDice</source>
        <extracomment>The association measure logDice (Rychly&apos;s), usually written so in every language</extracomment>
        <translation>logDice</translation>
    </message>
    <message>
        <source>Frequency</source>
        <extracomment>The co-occurrence count used as an association measure</extracomment>
        <translation>Частота</translation>
    </message>
</context>
<context>
    <name>CollocateNetwork</name>
    <message>
        <source>Click a collocate, or press Return on it, to list its lines</source>
        <translation>Щёлкните коллокат или нажмите на нём Enter, чтобы вывести список его строк</translation>
    </message>
    <message>
        <source>%1
%2: %3
O11: %4 (left %5, right %6)
f(c): %7</source>
        <extracomment>A collocate&apos;s word, its measure&apos;s name and value, its co-occurrences (O11) on both sides and its frequency in the text (f(c))</extracomment>
        <translation>%1
%2: %3
O11: %4 (слева %5, справа %6)
f(c): %7</translation>
    </message>
</context>
<context>
    <name>CollocatesModel</name>
    <message>
        <source>Collocate</source>
        <translation>Коллокат</translation>
    </message>
    <message>
        <source>O11 left</source>
        <translation>O11 слева</translation>
    </message>
    <message>
        <source>O11 right</source>
        <translation>O11 справа</translation>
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
        <translation>Слово, которое встречается рядом с узлом</translation>
    </message>
    <message>
        <source>Times it stands in a span on the node&apos;s left</source>
        <translation>Сколько раз оно стоит в окне слева от узла</translation>
    </message>
    <message>
        <source>Times it stands in a span on the node&apos;s right</source>
        <translation>Сколько раз оно стоит в окне справа от узла</translation>
    </message>
    <message>
        <source>Times it stands in a span: its co-occurrences with the node</source>
        <translation>Сколько раз оно стоит в окне: его совместная встречаемость с узлом</translation>
    </message>
    <message>
        <source>Its count in the whole text</source>
        <translation>Его частота во всём тексте</translation>
    </message>
    <message>
        <source>Its association with the node by the measure</source>
        <translation>Его связь с узлом по выбранной мере</translation>
    </message>
</context>
<context>
    <name>CollocatesPane</name>
    <message>
        <source> left</source>
        <extracomment>After the number of words of the span on the node&apos;s left: &quot;5 left&quot;</extracomment>
        <translation> слева</translation>
    </message>
    <message>
        <source> right</source>
        <extracomment>After the number of words of the span on the node&apos;s right: &quot;5 right&quot;</extracomment>
        <translation> справа</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>The node word in the quotation marks of the language</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>&amp;Окно:</translation>
    </message>
    <message>
        <source>Words of the span on the left</source>
        <translation>Слов в окне слева</translation>
    </message>
    <message>
        <source>Words of the span on the right</source>
        <translation>Слов в окне справа</translation>
    </message>
    <message>
        <source>&amp;Measure:</source>
        <translation>&amp;Мера:</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Меры</translation>
    </message>
    <message>
        <source>Minimum &amp;co-occurrence:</source>
        <translation>Минимум &amp;совместной встречаемости:</translation>
    </message>
    <message>
        <source>Minimum &amp;frequency:</source>
        <translation>Минимальная &amp;частота:</translation>
    </message>
    <message>
        <source>Stop at &amp;line ends</source>
        <translation>Останавливаться в &amp;конце строки</translation>
    </message>
    <message>
        <source>A span ends where a line of the text ends (not where the editor wraps a row)</source>
        <translation>Окно заканчивается там, где заканчивается строка текста (а не там, где редактор переносит строку)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Save as CS&amp;V ...</source>
        <translation>Сохранить как CS&amp;V ...</translation>
    </message>
    <message>
        <source>Save &amp;picture ...</source>
        <translation>Сохранить &amp;изображение ...</translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>Коллокаты</translation>
    </message>
    <message>
        <source>Finding the collocates of %1 …</source>
        <translation>Поиск коллокатов для %1 …</translation>
    </message>
    <message>
        <source>No collocate of %1 reaches the minimums.</source>
        <translation>Ни один коллокат для %1 не достигает минимумов.</translation>
    </message>
    <message>
        <source>1 collocate of %1</source>
        <translation>1 коллокат для %1</translation>
    </message>
    <message>
        <source>%1 collocates of %2</source>
        <translation>Коллокатов для %2: %1</translation>
    </message>
    <message>
        <source>Collocates of %1 by %2, span %3 left and %4 right, stopping at line ends</source>
        <translation>Коллокаты для %1 по мере %2, окно: %3 слева и %4 справа, с остановкой в конце строки</translation>
    </message>
    <message>
        <source>Collocates of %1 by %2, span %3 left and %4 right</source>
        <translation>Коллокаты для %1 по мере %2, окно: %3 слева и %4 справа</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;lexiquant --help&apos; for more information.</source>
        <translation>Для получения дополнительной информации введите «lexiquant --help».</translation>
    </message>
    <message>
        <source>Usage: lexiquant [OPTION]... [FILE]...
</source>
        <extracomment>&quot;lexiquant&quot; is the program&apos;s name and stays; OPTION and FILE may be translated.</extracomment>
        <translation>Использование: lexiquant [ПАРАМЕТР]... [ФАЙЛ]...
</translation>
    </message>
    <message>
        <source>Measure word density: bring text into the editor, press Count Words, and see every
distinct word with its count and its share of all words.
The FILEs are loaded into the editor one after the other, as dropping them on it
would: the last one stays; a FILE that cannot be read is named in an error box and
ends the loading.
</source>
        <translation>Измерение плотности слов: поместите текст в редактор, нажмите «Подсчитать слова»
и увидите каждое отдельное слово с его количеством и долей среди всех слов.
ФАЙЛЫ загружаются в редактор один за другим, как при перетаскивании их в него:
остаётся последний; ФАЙЛ, который не удаётся прочитать, называется в окне
ошибки, и загрузка прекращается.
</translation>
    </message>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit
  --             end the options: every argument after it is a FILE
</source>
        <extracomment>The option names stay; each description starts in one column.</extracomment>
        <translation>  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти
  --             конец параметров: каждый следующий аргумент — ФАЙЛ
</translation>
    </message>
    <message>
        <source>Exit status:
  0  the window was closed
  2  bad usage
  3  the help or the version cannot be written
</source>
        <translation>Код завершения:
  0  окно было закрыто
  2  неправильное использование
  3  не удаётся вывести справку или версию
</translation>
    </message>
</context>
<context>
    <name>CompareErrors</name>
    <message>
        <source>The texts hold more than 9223372036854775807 words together</source>
        <translation>Тексты вместе содержат более 9223372036854775807 слов</translation>
    </message>
    <message>
        <source>The texts hold more than 9223372036854775807 phrases together</source>
        <translation>Тексты вместе содержат более 9223372036854775807 фраз</translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 words</source>
        <translation>Одна из сторон содержит более 9223372036854775807 слов</translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 phrases</source>
        <translation>Одна из сторон содержит более 9223372036854775807 фраз</translation>
    </message>
    <message>
        <source>The target has no words</source>
        <translation>В целевых текстах нет слов</translation>
    </message>
    <message>
        <source>The target has no phrases</source>
        <translation>В целевых текстах нет фраз</translation>
    </message>
    <message>
        <source>The reference has no words</source>
        <translation>В эталонных текстах нет слов</translation>
    </message>
    <message>
        <source>The reference has no phrases</source>
        <translation>В эталонных текстах нет фраз</translation>
    </message>
    <message>
        <source>The target and the reference hold more than 9223372036854775807 words together</source>
        <translation>Целевые и эталонные тексты вместе содержат более 9223372036854775807 слов</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Texts and documents</source>
        <translation>Тексты и документы</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message>
        <source>Text file logs</source>
        <translation>Текстовые журналы</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Counts files</source>
        <translation>Файлы подсчёта</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;.</source>
        <translation>Не удаётся открыть папку «%1».</translation>
    </message>
    <message>
        <source>it counts %1, not %2</source>
        <extracomment>Why a partial count cannot be compared: &quot;it counts words, not phrases of 2 words&quot;</extracomment>
        <translation>в нём подсчитаны %1, а не %2</translation>
    </message>
    <message>
        <source>it counts words %1, but the View menu counts them %2</source>
        <translation>в нём слова подсчитаны %1, а меню «Вид» подсчитывает их %2</translation>
    </message>
    <message>
        <source>The editor&apos;s text</source>
        <translation>Текст редактора</translation>
    </message>
    <message>
        <source>p &lt; %1 with Bonferroni&apos;s correction</source>
        <extracomment>The significance level the keywords passed: &quot;p &lt; 0.05&quot;</extracomment>
        <translation>p &lt; %1 с поправкой Бонферрони</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>%1 positive and %2 negative key phrases at %3: log-likelihood at least %4</source>
        <translation>Положительных ключевых фраз: %1, отрицательных: %2 при %3; логарифмическое правдоподобие не менее %4</translation>
    </message>
    <message>
        <source>%1 positive and %2 negative keywords at %3: log-likelihood at least %4</source>
        <translation>Положительных ключевых слов: %1, отрицательных: %2 при %3; логарифмическое правдоподобие не менее %4</translation>
    </message>
    <message>
        <source>%1 positive key phrases at %2: log-likelihood at least %3</source>
        <translation>Положительных ключевых фраз: %1 при %2; логарифмическое правдоподобие не менее %3</translation>
    </message>
    <message>
        <source>%1 positive keywords at %2: log-likelihood at least %3</source>
        <translation>Положительных ключевых слов: %1 при %2; логарифмическое правдоподобие не менее %3</translation>
    </message>
    <message>
        <source>Check the texts of the target</source>
        <translation>Отметьте целевые тексты</translation>
    </message>
    <message>
        <source>Check the texts of the reference</source>
        <translation>Отметьте эталонные тексты</translation>
    </message>
    <message>
        <source>Compare at least two texts: add files to the list</source>
        <translation>Сравнивать можно не менее двух текстов: добавьте файлы в список</translation>
    </message>
    <message>
        <source>%1 phrases in %2 texts</source>
        <translation>Фраз: %1 в %2 текстах</translation>
    </message>
    <message>
        <source>%1 words in %2 texts</source>
        <translation>Слов: %1 в %2 текстах</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Compare Texts</source>
        <translation>Сравнение текстов</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Add Files ...</source>
        <translation>Добавить файлы ...</translation>
    </message>
    <message>
        <source>Add Folder ...</source>
        <translation>Добавить папку ...</translation>
    </message>
    <message>
        <source>Add the Editor&apos;s Text</source>
        <translation>Добавить текст из редактора</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save as CSV ...</source>
        <translation>Сохранить как CSV ...</translation>
    </message>
    <message>
        <source>Save picture ...</source>
        <translation>Сохранить изображение ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>ContextErrors</name>
    <message>
        <source>A line of the text is too long to list its occurrences</source>
        <translation>Строка текста слишком длинная, чтобы вывести её вхождения</translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation>Нужно слово или фраза не более чем из пяти слов</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
</context>
<context>
    <name>ContextWindow</name>
    <message>
        <source>The text has changed since this count.</source>
        <translation>Текст изменился после этого подсчёта.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Текстовый файл</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Контекст</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Сохранить как ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Show &amp;all lines</source>
        <translation>Показать &amp;все строки</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>Коллокаты</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Вхождения</translation>
    </message>
    <message>
        <source>Each occurrence in its line. Return shows it in the Words tab; Ctrl+1, Ctrl+2 and Ctrl+4 order the lines by Row, Left and Right, as a click on the heading does</source>
        <translation>Каждое вхождение в своей строке. Enter показывает его на вкладке «Слова»; Ctrl+1, Ctrl+2 и Ctrl+4 упорядочивают строки по столбцам «Строка», «Слева» и «Справа», как щелчок по заголовку</translation>
    </message>
    <message>
        <source>%1 - 1 occurrence</source>
        <translation>%1 — 1 вхождение</translation>
    </message>
    <message>
        <source>%1 - %2 occurrences</source>
        <translation>%1 — вхождений: %2</translation>
    </message>
    <message>
        <source>%1 of %2 lines: those whose span holds “%3”</source>
        <extracomment>%3 is the collocate, in the quotation marks of the language</extracomment>
        <translation>%1 из %2 строк: те, в окне которых есть «%3»</translation>
    </message>
</context>
<context>
    <name>CountErrors</name>
    <message>
        <source>Cannot prepare the word comparison (%1: %2)</source>
        <translation>Не удаётся подготовить сравнение слов (%1: %2)</translation>
    </message>
    <message>
        <source>Cannot prepare the word comparison (%1)</source>
        <translation>Не удаётся подготовить сравнение слов (%1)</translation>
    </message>
    <message>
        <source>Cannot compare words in the locale &quot;%1&quot;</source>
        <translation>Не удаётся сравнивать слова в локали «%1»</translation>
    </message>
    <message>
        <source>A phrase has 2 to %1 words</source>
        <translation>Фраза содержит от 2 до %1 слов</translation>
    </message>
    <message>
        <source>No text to count!</source>
        <translation>Нет текста для подсчёта!</translation>
    </message>
</context>
<context>
    <name>CounterErrors</name>
    <message>
        <source>invalid minimum count &apos;%1&apos; (0 or more)</source>
        <translation>недопустимое минимальное количество «%1» (0 или больше)</translation>
    </message>
    <message>
        <source>invalid significance level &apos;%1&apos; (0.05, 0.01, 0.001 or 0.0001)</source>
        <translation>недопустимый уровень значимости «%1» (0.05, 0.01, 0.001 или 0.0001)</translation>
    </message>
    <message>
        <source>options &apos;--by-text&apos; and &apos;--keywords&apos; do not go together</source>
        <translation>параметры «--by-text» и «--keywords» несовместимы</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--keywords&apos;</source>
        <translation>параметр «%1» требует «--keywords»</translation>
    </message>
    <message>
        <source>options %1 and &apos;--stats&apos; do not go together</source>
        <translation>параметры %1 и «--stats» несовместимы</translation>
    </message>
    <message>
        <source>options %1 and &apos;--context&apos; do not go together</source>
        <translation>параметры %1 и «--context» несовместимы</translation>
    </message>
    <message>
        <source>options %1 and &apos;--collocates&apos; do not go together</source>
        <translation>параметры %1 и «--collocates» несовместимы</translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--merge&apos;: a FILE that is a partial count is read as one</source>
        <translation>параметр %1 не допускает «--merge»: FILE с частичным подсчётом читается как таковой</translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--format counts&apos;</source>
        <translation>параметр %1 не допускает «--format counts»</translation>
    </message>
    <message>
        <source>option %1 reads named files, not standard input</source>
        <translation>параметр %1 читает указанные файлы, а не стандартный ввод</translation>
    </message>
    <message>
        <source>option &apos;--by-text&apos; compares two FILEs or more</source>
        <translation>параметр «--by-text» сравнивает два или более FILE</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; orders the keywords by log-likelihood: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>параметр «--keywords» упорядочивает ключевые слова по логарифмическому правдоподобию: он не допускает «--sort» и «--totals»</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs a &apos;--reference&apos;</source>
        <translation>параметр «--keywords» требует «--reference»</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs the FILEs of the target</source>
        <translation>параметр «--keywords» требует FILE целевых текстов</translation>
    </message>
    <message>
        <source>invalid input format &apos;%1&apos; (auto, text, html, pdf, docx, odt, epub or markdown)</source>
        <translation>недопустимый формат ввода «%1» (auto, text, html, pdf, docx, odt, epub или markdown)</translation>
    </message>
    <message>
        <source>invalid phrase length &apos;%1&apos; (1 to %2)</source>
        <translation>недопустимая длина фразы «%1» (от 1 до %2)</translation>
    </message>
    <message>
        <source>invalid context width &apos;%1&apos; (0 to 1000)</source>
        <translation>недопустимая ширина контекста «%1» (от 0 до 1000)</translation>
    </message>
    <message>
        <source>invalid number of jobs &apos;%1&apos; (1 to %2)</source>
        <translation>недопустимое число заданий «%1» (от 1 до %2)</translation>
    </message>
    <message>
        <source>invalid word &apos;%1&apos; for &apos;%2&apos;: not valid %3 (the character set of the locale)</source>
        <translation>недопустимое слово «%1» для «%2»: это не корректный %3 (кодировка локали)</translation>
    </message>
    <message>
        <source>invalid span &apos;%1&apos; (L,R or N: 0 to %2 words on each side)</source>
        <translation>недопустимое окно «%1» (L,R или N: от 0 до %2 слов с каждой стороны)</translation>
    </message>
    <message>
        <source>invalid measure &apos;%1&apos; (mi, mi3, t, ll, logdice or freq)</source>
        <translation>недопустимая мера «%1» (mi, mi3, t, ll, logdice или freq)</translation>
    </message>
    <message>
        <source>invalid minimum &apos;%1&apos; for &apos;%2&apos; (a whole number, 0 or more)</source>
        <translation>недопустимый минимум «%1» для «%2» (целое число, 0 или больше)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs one word</source>
        <translation>«%1» даёт слов: %2; %3 требует одно слово</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives 1 word; %2 needs %3 words with -p %3</source>
        <translation>«%1» даёт одно слово; %2 с -p %3 требует слов: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs %4 words with -p %4</source>
        <translation>«%1» даёт слов: %2; %3 с -p %4 требует слов: %4</translation>
    </message>
    <message>
        <source>none is built in</source>
        <translation>встроенных нет</translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stem&apos; (a libstemmer name or its ISO 639-1 code: %2)</source>
        <translation>недопустимый язык «%1» для «--stem» (имя libstemmer или его код ISO 639-1: %2)</translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stop-list&apos; (a name in English or an ISO 639-1 code: %2)</source>
        <translation>недопустимый язык «%1» для «--stop-list» (название по-английски или код ISO 639-1: %2)</translation>
    </message>
    <message>
        <source>invalid sort order &apos;%1&apos; (words or count)</source>
        <translation>недопустимый порядок сортировки «%1» (words или count)</translation>
    </message>
    <message>
        <source>invalid format &apos;%1&apos; (csv, report, json or counts)</source>
        <translation>недопустимый формат «%1» (csv, report, json или counts)</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--filter&apos;, &apos;--sort&apos;, &apos;--totals&apos; or &apos;--context&apos;</source>
        <translation>«--format counts» записывает частичный подсчёт: он не допускает «--filter», «--sort», «--totals» и «--context»</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--stop-list&apos; or &apos;--filter-phrase-edges&apos;</source>
        <translation>«--format counts» записывает частичный подсчёт: он не допускает «--stop-list» и «--filter-phrase-edges»</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--collocates&apos;</source>
        <translation>«--format counts» записывает частичный подсчёт: он не допускает «--collocates»</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--collocates&apos;</source>
        <translation>параметр «--merge» читает частичные подсчёты: он не допускает «--collocates»</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--context&apos;</source>
        <translation>параметр «--merge» читает частичные подсчёты: он не допускает «--context»</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--input-format&apos;</source>
        <translation>параметр «--merge» читает частичные подсчёты: он не допускает «--input-format»</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts from named files, not from standard input</source>
        <translation>параметр «--merge» читает частичные подсчёты из указанных файлов, а не из стандартного ввода</translation>
    </message>
    <message>
        <source>option &apos;--width&apos; needs &apos;--context&apos;</source>
        <translation>параметр «--width» требует «--context»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--collocates&apos;</source>
        <translation>параметр «%1» требует «--collocates»</translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--context&apos; do not go together</source>
        <translation>параметры «--collocates» и «--context» несовместимы</translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--stats&apos; do not go together</source>
        <translation>параметры «--collocates» и «--stats» несовместимы</translation>
    </message>
    <message>
        <source>option &apos;--collocates&apos; ranks its own table: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>параметр «--collocates» сам упорядочивает свою таблицу: он не допускает «--sort» и «--totals»</translation>
    </message>
    <message>
        <source>options &apos;--stats&apos; and &apos;--context&apos; do not go together</source>
        <translation>параметры «--stats» и «--context» несовместимы</translation>
    </message>
    <message>
        <source>option &apos;--stats&apos; writes the statistics: it takes no &apos;--sort&apos;, and no &apos;--format&apos; but json</source>
        <translation>параметр «--stats» записывает статистику: он не допускает «--sort» и никакого «--format», кроме json</translation>
    </message>
    <message>
        <source>option &apos;--context&apos; lists occurrences: it takes no &apos;--format&apos;, &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>параметр «--context» выводит вхождения: он не допускает «--format», «--sort» и «--totals»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:%2</source>
        <translation>параметр «%1» неоднозначен; возможные варианты:%2</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>нераспознанный параметр «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>параметр «%1» не допускает аргумента</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>недопустимый параметр -- «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>параметр «%1» требует аргумента</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>параметр требует аргумента -- «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the output file as given, then what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no occurrence of %1</source>
        <translation>нет вхождений %1</translation>
    </message>
    <message>
        <source>Try &apos;lexiquant-count --help&apos; for more information.</source>
        <translation>Для получения дополнительной информации введите «lexiquant-count --help».</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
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
        <translation>подсчитывать фразы из N слов (от 2 до 5) вместо слов;
1 — подсчёт слов (по умолчанию). Фраза не переходит
через конец строки, конец предложения (. ! ? и т. п.),
; или :, а также из одного FILE в следующий</translation>
    </message>
    <message>
        <source>leave out the words listed in FILE, one per line; with -p,
the phrases that hold such a word or equal a line as a whole.
Several -f combine their lists</source>
        <translation>пропускать слова, перечисленные в FILE, по одному на
строку; с -p — фразы, содержащие такое слово или
совпадающие с целой строкой. Списки нескольких -f
объединяются</translation>
    </message>
    <message>
        <source>add the stop list of LANG (a name in English or an ISO
639-1 code: english or en, german or de, ...) to the words
that -f leaves out; several combine</source>
        <translation>добавить стоп-список языка LANG (название по-английски
или код ISO 639-1: english или en, german или de, ...)
к словам, пропускаемым -f; несколько объединяются</translation>
    </message>
    <message>
        <source>with -p, leave out a phrase only when its first or last word
is such a word, or the whole phrase is a line of the lists</source>
        <translation>с -p пропускать фразу, только если её первое или
последнее слово — такое слово или вся фраза — строка
списков</translation>
    </message>
    <message>
        <source>words (default) or count (descending counts)</source>
        <translation>words (по умолчанию) или count (по убыванию количеств)</translation>
    </message>
    <message>
        <source>csv (default, as Save results writes), report (the printed
report&apos;s lines), json, or counts (a partial count: every
word as spelled with its count, for --merge; no -f or -s)</source>
        <translation>csv (по умолчанию, как пишет «Сохранить результаты»),
report (строки печатного отчёта), json или counts
(частичный подсчёт: каждое слово в написании с его
количеством, для --merge; без -f и -s)</translation>
    </message>
    <message>
        <source>how the FILEs are read: auto (default: a PDF or a zip by its
first bytes, then by the name: .html .htm .xhtml .pdf .docx
.odt .epub .md .markdown, plain text otherwise), text, html,
pdf, docx, odt, epub or markdown for every FILE, standard
input too</source>
        <translation>как читаются FILE: auto (по умолчанию: PDF или zip по
первым байтам, затем по имени: .html .htm .xhtml .pdf
.docx .odt .epub .md .markdown, иначе обычный текст),
text, html, pdf, docx, odt, epub или markdown для
каждого FILE, в том числе стандартного ввода</translation>
    </message>
    <message>
        <source>an apostrophe or a hyphen between two letters or digits is
part of the word: don&apos;t, well-known (&apos; and U+2019 count as
one, - U+2010 and U+2011 too)</source>
        <translation>апостроф или дефис между двумя буквами или цифрами —
часть слова: don&apos;t, well-known (&apos; и U+2019 считаются
одним знаком, - U+2010 и U+2011 тоже)</translation>
    </message>
    <message>
        <source>leave out the words made only of digits (2024): they count
nowhere, and a phrase runs on over them</source>
        <translation>пропускать слова только из цифр (2024): они нигде не
учитываются, и фраза продолжается через них</translation>
    </message>
    <message>
        <source>words that differ in letter case are different words</source>
        <translation>слова, различающиеся регистром букв, — разные слова</translation>
    </message>
    <message>
        <source>words with the same stem in LANG (a libstemmer name or its
ISO 639-1 code: english or en, ...) are one row, shown as
its most frequent form: run, runs, running</source>
        <translation>слова с одной основой в языке LANG (имя libstemmer или
его код ISO 639-1: english или en, ...) — одна строка,
показанная самой частой формой: run, runs, running</translation>
    </message>
    <message>
        <source>the forms of a headword count for it, by the lemma list in
FILE: a headword a line with its forms, go -&gt; went, gone;
with --stem, the list first, then the stems of the rest</source>
        <translation>формы заглавного слова учитываются для него по списку
лемм в FILE: заглавное слово на строку с его формами,
go -&gt; went, gone; с --stem сначала список, затем основы
остальных</translation>
    </message>
    <message>
        <source>write to FILE instead of standard output (- is standard
output)</source>
        <translation>писать в FILE вместо стандартного вывода (- означает
стандартный вывод)</translation>
    </message>
    <message>
        <source>also write the two totals to standard error</source>
        <translation>также выводить два итога в стандартный поток ошибок</translation>
    </message>
    <message>
        <source>write the statistics instead of the table, one &apos;Label: value&apos;
line each: the totals, the type/token ratio, the hapax
legomena, and for words the average word length and the
longest word; with --format json, as one JSON object</source>
        <translation>выводить статистику вместо таблицы, по строке
&apos;Label: value&apos; на каждый показатель: итоги, отношение
тип/токен, гапаксы, а для слов — средняя длина слова и
самое длинное слово; с --format json — одним объектом
JSON</translation>
    </message>
    <message>
        <source>list the occurrences of WORD (N words with -p N) instead of
the table, one line each: FILE, LINE, COLUMN, LEFT, MATCH and
RIGHT, separated by tabs; exit status 1 when there is none</source>
        <translation>вывести вхождения WORD (N слов с -p N) вместо таблицы,
по строке на каждое: FILE, LINE, COLUMN, LEFT, MATCH и
RIGHT через табуляцию; код завершения 1, если их нет</translation>
    </message>
    <message>
        <source>characters of context on each side (0 to 1000, default 40)</source>
        <translation>символов контекста с каждой стороны (от 0 до 1000, по
умолчанию 40)</translation>
    </message>
    <message>
        <source>write the collocates of WORD (N words with -p N) instead of
the table: the words that stand near its occurrences, ranked
by how much more often than chance, as CSV lines
collocate,left,right,total,frequency,MEASURE (or --format
report or json); exit status 1 when WORD does not occur</source>
        <translation>вывести коллокаты WORD (N слов с -p N) вместо таблицы:
слова, стоящие рядом с его вхождениями, упорядоченные
по тому, насколько чаще случайного они встречаются, в
виде строк CSV
collocate,left,right,total,frequency,MEASURE (или
--format report или json); код завершения 1, если WORD
не встречается</translation>
    </message>
    <message>
        <source>with --collocates: the words looked at before and after each
occurrence, 0 to 10 each (default 5,5); --span N is N,N</source>
        <translation>с --collocates: сколько слов рассматривать до и после
каждого вхождения, от 0 до 10 (по умолчанию 5,5);
--span N означает N,N</translation>
    </message>
    <message>
        <source>with --collocates: rank by mi, mi3, t (T-score), ll
(log-likelihood, the default), logdice or freq</source>
        <translation>с --collocates: упорядочивать по mi, mi3, t (T-score),
ll (логарифмическое правдоподобие, по умолчанию),
logdice или freq</translation>
    </message>
    <message>
        <source>with --collocates: only the words that stand near WORD at
least N times (default 3)</source>
        <translation>с --collocates: только слова, стоящие рядом с WORD не
менее N раз (по умолчанию 3)</translation>
    </message>
    <message>
        <source>with --collocates: only the words that occur at least N
times in all (default 3)</source>
        <translation>с --collocates: только слова, встречающиеся всего не
менее N раз (по умолчанию 3)</translation>
    </message>
    <message>
        <source>with --collocates: a span stops at a line end; it never
runs from one FILE into the next</source>
        <translation>с --collocates: окно заканчивается в конце строки; оно
никогда не переходит из одного FILE в следующий</translation>
    </message>
    <message>
        <source>count each large file with N threads (1 to 1024; default:
the number of processors); the output is the same</source>
        <translation>подсчитывать каждый большой файл в N потоков (от 1 до
1024; по умолчанию — число процессоров); результат тот
же</translation>
    </message>
    <message>
        <source>the FILEs are partial counts (--format counts) of texts,
in the order of those texts: write what counting the texts
together writes. The counts must have the same word forms,
which apply here: options for them (--keep-apostrophes-hyphens
to --lemmas), if given, must be theirs; counts made with a
lemma list need it again (but for --format counts)</source>
        <translation>FILE — частичные подсчёты (--format counts) текстов в
порядке этих текстов: вывести то, что дал бы совместный
подсчёт текстов. У подсчётов должны быть одинаковые
формы слов, которые и применяются: параметры для них
(от --keep-apostrophes-hyphens до --lemmas), если
указаны, должны совпадать с их формами; для подсчётов
со списком лемм он нужен снова (кроме --format counts)</translation>
    </message>
    <message>
        <source>count each FILE (two or more) alone and write a row per
word of them all: its count in each FILE, the total, the
FILEs it occurs in (range), DP and DP_norm (how evenly it
spreads: 0 as the FILEs&apos; sizes, towards 1 all in one);
-s count orders by the total</source>
        <translation>подсчитать каждый FILE (два или более) отдельно и
вывести по строке на каждое слово всех файлов: его
количество в каждом FILE, итог, число FILE, где оно
встречается (range), DP и DP_norm (равномерность
распределения: 0 — как размеры FILE, к 1 — всё в
одном); -s count упорядочивает по итогу</translation>
    </message>
    <message>
        <source>write the keywords of the FILEs (the target, counted
together) against the reference: the words far more
frequent in the target by log-likelihood, strongest first,
with their frequencies per million words and Log Ratio</source>
        <translation>вывести ключевые слова FILE (целевые тексты,
подсчитанные вместе) относительно эталона: слова,
гораздо более частые в целевых текстах по
логарифмическому правдоподобию, сильнейшие первыми, с
их частотами на миллион слов и Log Ratio</translation>
    </message>
    <message>
        <source>a text of the reference (several combine). With --by-text
or --keywords a FILE or REF that is a partial count stands
for its texts; it must have -p&apos;s length and word forms</source>
        <translation>эталонный текст (несколько объединяются). С --by-text
или --keywords FILE или REF с частичным подсчётом
заменяет свои тексты; у него должны быть длина -p и
формы слов</translation>
    </message>
    <message>
        <source>the keywords&apos; level: 0.05, 0.01, 0.001 (default), 0.0001</source>
        <translation>уровень для ключевых слов: 0.05, 0.01, 0.001 (по
умолчанию), 0.0001</translation>
    </message>
    <message>
        <source>divide the level by the number of distinct words</source>
        <translation>разделить уровень на число разных слов</translation>
    </message>
    <message>
        <source>a keyword occurs N times or more (default 3) in the target,
a negative keyword in the reference</source>
        <translation>ключевое слово встречается N раз или больше (по
умолчанию 3) в целевых текстах, отрицательное
ключевое слово — в эталонных</translation>
    </message>
    <message>
        <source>the keywords far less frequent in the target too, after
the others</source>
        <translation>также ключевые слова, гораздо более редкие в целевых
текстах, после остальных</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>success</source>
        <translation>успешное завершение</translation>
    </message>
    <message>
        <source>no text to count (with --context or --collocates: no occurrence of WORD;
with --keywords: no word in the target or the reference)</source>
        <translation>нет текста для подсчёта (с --context или --collocates: нет вхождений
WORD; с --keywords: нет слов в целевых или эталонных текстах)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>неправильное использование</translation>
    </message>
    <message>
        <source>a file cannot be read or written (also standard output, and standard error
with --totals), a document cannot be read or a web page cannot be fetched</source>
        <translation>не удаётся прочитать или записать файл (в том числе стандартный вывод,
а с --totals и стандартный поток ошибок), прочитать документ или
загрузить веб-страницу</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>the collation locale cannot be used (ICU rejects its name)</source>
        <translation>нельзя использовать локаль сортировки (ICU отвергает её имя)</translation>
    </message>
    <message>
        <source>Usage: lexiquant-count [OPTION]... [FILE]...</source>
        <translation>Использование: lexiquant-count [ПАРАМЕТР]... [FILE]...</translation>
    </message>
    <message>
        <source>Count the words of text files as Lexiquant&apos;s Count Words does: every distinct word
with its count and its share of all words, letter case ignored.
With no FILE, or when FILE is -, read standard input. Several files are counted
as one text, in the order given. A web page, a PDF, a Word, OpenDocument or EPUB
document or a Markdown file counts the text its reader sees (see --input-format);
a FILE that starts with http:// or https:// is fetched.</source>
        <translation>Подсчитывает слова текстовых файлов так же, как «Подсчитать слова» в Lexiquant:
каждое отдельное слово с его количеством и долей среди всех слов, без учёта
регистра букв.
Если FILE не указан или FILE равен -, читается стандартный ввод. Несколько файлов
подсчитываются как один текст в указанном порядке. Для веб-страницы, PDF,
документа Word, OpenDocument или EPUB и файла Markdown подсчитывается текст,
который видит их модуль чтения (см. --input-format); FILE, начинающийся с
http:// или https://, загружается из сети.</translation>
    </message>
    <message>
        <source>Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal
separator comes from LC_NUMERIC.</source>
        <translation>Слова сравниваются по правилам сортировки LC_COLLATE (или LC_ALL, LANG);
десятичный разделитель берётся из LC_NUMERIC.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Код завершения:</translation>
    </message>
</context>
<context>
    <name>CsvFileDialog</name>
    <message>
        <source>Save as CSV</source>
        <translation>Сохранить как CSV</translation>
    </message>
    <message>
        <source>CSV file (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Файл CSV (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Все файлы (%1)</translation>
    </message>
</context>
<context>
    <name>DispersionStrip</name>
    <message>
        <source>Dispersion</source>
        <translation>Дисперсия</translation>
    </message>
    <message>
        <source>Where the occurrences stand in the text; Return shows the marked one in the list</source>
        <translation>Где в тексте стоят вхождения; Enter показывает отмеченное в списке</translation>
    </message>
    <message>
        <source>Where the occurrences stand in the text, from its first row to its last; click to pick the nearest one</source>
        <translation>Где в тексте стоят вхождения, от первой его строки до последней; щёлкните, чтобы выбрать ближайшее</translation>
    </message>
    <message>
        <source>Occurrence %1 of %2: row %3 of %4, column %5</source>
        <translation>Вхождение %1 из %2: строка %3 из %4, столбец %5</translation>
    </message>
</context>
<context>
    <name>DocumentErrors</name>
    <message>
        <source>The document %1</source>
        <extracomment>%1 is what is wrong, one of this context&apos;s texts that start with a verb: &quot;is damaged: word/document.xml is missing&quot;, &quot;cannot be read: ...&quot;</extracomment>
        <translation>Документ %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <extracomment>%1 is a document&apos;s name, %2 what is wrong with it: &quot;is protected by a password&quot;</extracomment>
        <translation>«%1» %2</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s document module</source>
        <translation>%1 — не модуль документов этой программы</translation>
    </message>
    <message>
        <source>The document readers cannot be loaded (%1)</source>
        <translation>Не удаётся загрузить модули чтения документов (%1)</translation>
    </message>
    <message>
        <source>is too large to be read in the memory there is</source>
        <translation>слишком велик, чтобы прочитать его в имеющейся памяти</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>is too large: its text would be more than %1 MiB, far more than a document of its size holds</source>
        <translation>слишком велик: его текст занял бы более %1 МиБ, гораздо больше, чем вмещает документ такого размера</translation>
    </message>
    <message>
        <source>is damaged: %1 is missing</source>
        <translation>повреждён: отсутствует %1</translation>
    </message>
    <message>
        <source>is not a Word document: its main part %1 holds no Word text</source>
        <translation>не является документом Word: его основная часть %1 не содержит текста Word</translation>
    </message>
    <message>
        <source>is damaged: %1 names no package document</source>
        <translation>повреждён: %1 не указывает документ пакета</translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s %1 is missing</source>
        <translation>повреждён: в книге отсутствует %1</translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s spine names &quot;%1&quot;, which its manifest does not list</source>
        <translation>повреждён: порядок чтения (spine) книги указывает «%1», которого нет в её манифесте</translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2)</source>
        <translation>Не удаётся запустить вспомогательную программу %1 (%2)</translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2: %3)</source>
        <translation>Не удаётся запустить вспомогательную программу %1 (%2: %3)</translation>
    </message>
    <message>
        <source>a file in memory for its input</source>
        <translation>файл в памяти для её ввода</translation>
    </message>
    <message>
        <source>its input</source>
        <translation>её ввод</translation>
    </message>
    <message>
        <source>a pipe for its output</source>
        <translation>канал для её вывода</translation>
    </message>
    <message>
        <source>The output of a helper program cannot be read (%1)</source>
        <translation>Не удаётся прочитать вывод вспомогательной программы (%1)</translation>
    </message>
    <message>
        <source>The character set %1 cannot be read: ICU has no converter %2</source>
        <translation>Не удаётся прочитать кодировку %1: в ICU нет преобразователя %2</translation>
    </message>
    <message>
        <source>is written in the character set %1, which web browsers do not read</source>
        <translation>записан в кодировке %1, которую веб-браузеры не читают</translation>
    </message>
    <message>
        <source>is too large: its markup would take more than %1 MiB to read</source>
        <translation>слишком велик: для чтения его разметки потребовалось бы более %1 МиБ</translation>
    </message>
    <message>
        <source>is too large: web pages of more than %1 MiB are not read</source>
        <translation>слишком велик: веб-страницы больше %1 МиБ не читаются</translation>
    </message>
    <message>
        <source>is nested too deeply: its elements lie at least %1 inside one another, which would take minutes to read</source>
        <translation>имеет слишком глубокую вложенность: его элементы вложены друг в друга не менее чем на %1 уровней, и чтение заняло бы минуты</translation>
    </message>
    <message>
        <source>is too complex: parsing its markup would take minutes</source>
        <translation>слишком сложен: анализ его разметки занял бы минуты</translation>
    </message>
    <message>
        <source>cannot be read: the Markdown parser ran out of memory</source>
        <translation>не может быть прочитан: анализатору Markdown не хватило памяти</translation>
    </message>
    <message>
        <source>is too large: a Markdown document of 2 GiB or more cannot be read</source>
        <translation>слишком велик: документ Markdown размером 2 ГиБ или больше не может быть прочитан</translation>
    </message>
    <message>
        <source>is too large: a PDF document of 2 GiB or more cannot be read</source>
        <translation>слишком велик: документ PDF размером 2 ГиБ или больше не может быть прочитан</translation>
    </message>
    <message>
        <source>is not a readable PDF document</source>
        <translation>не является читаемым документом PDF</translation>
    </message>
    <message>
        <source>is protected by a password</source>
        <translation>защищён паролем</translation>
    </message>
    <message>
        <source>is too costly to read: its pages take more than %1 seconds</source>
        <translation>слишком затратен для чтения: его страницы требуют более %1 с</translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1 (%2)</source>
        <translation>не может быть прочитан: модуль чтения PDF остановлен сигналом %1 (%2)</translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1</source>
        <translation>не может быть прочитан: модуль чтения PDF остановлен сигналом %1</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer (exit status %2)</source>
        <translation>Вспомогательная программа %1 модуля чтения PDF завершилась, не ответив (код завершения %2)</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer</source>
        <translation>Вспомогательная программа %1 модуля чтения PDF завершилась, не ответив</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 answered out of order</source>
        <translation>Вспомогательная программа %1 модуля чтения PDF ответила не по порядку</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more memory than there is</source>
        <translation>слишком затратен для чтения: его страницам нужно больше памяти, чем есть</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 GiB of memory</source>
        <translation>слишком затратен для чтения: его страницам нужно более %1 ГиБ памяти</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 MiB of memory</source>
        <translation>слишком затратен для чтения: его страницам нужно более %1 МиБ памяти</translation>
    </message>
    <message>
        <source>is too large: the text of one of its pages would be more than 4 GiB</source>
        <translation>слишком велик: текст одной из его страниц занял бы более 4 ГиБ</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper wrote what is not a record of its answer</source>
        <translation>Вспомогательная программа модуля чтения PDF вывела то, что не является записью её ответа</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>the page is larger than %1</source>
        <translation>страница больше %1</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <extracomment>%1 is the status code and the reason phrase as HTTP gives them: &quot;404 Not Found&quot;</extracomment>
        <translation>сервер ответил %1</translation>
    </message>
    <message>
        <source>the server cannot be found</source>
        <translation>сервер не найден</translation>
    </message>
    <message>
        <source>the proxy server cannot be found</source>
        <translation>прокси-сервер не найден</translation>
    </message>
    <message>
        <source>the connection was refused</source>
        <translation>в соединении отказано</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>сервер недоступен</translation>
    </message>
    <message>
        <source>no answer in %1 second</source>
        <translation>нет ответа в течение %1 с</translation>
    </message>
    <message>
        <source>no answer in %1 seconds</source>
        <translation>нет ответа в течение %1 с</translation>
    </message>
    <message>
        <source>the certificate is not trusted</source>
        <translation>сертификат не является доверенным</translation>
    </message>
    <message>
        <source>the trusted certificates cannot be read</source>
        <translation>не удаётся прочитать доверенные сертификаты</translation>
    </message>
    <message>
        <source>no secure connection could be made</source>
        <translation>не удалось установить защищённое соединение</translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation>недопустимый адрес</translation>
    </message>
    <message>
        <source>only http and https addresses can be opened</source>
        <translation>открывать можно только адреса http и https</translation>
    </message>
    <message>
        <source>the server closed the connection without an answer</source>
        <translation>сервер закрыл соединение, не ответив</translation>
    </message>
    <message>
        <source>the connection was broken off</source>
        <translation>соединение прервано</translation>
    </message>
    <message>
        <source>the page arrived incomplete</source>
        <translation>страница получена не полностью</translation>
    </message>
    <message>
        <source>the page&apos;s compression is damaged</source>
        <translation>сжатие страницы повреждено</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not HTTP</source>
        <translation>ответ сервера — не HTTP</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>слишком много перенаправлений</translation>
    </message>
    <message>
        <source>the web library cannot be started</source>
        <translation>не удаётся запустить веб-библиотеку</translation>
    </message>
    <message>
        <source>this system&apos;s libcurl lacks what the fetch needs</source>
        <translation>в libcurl этой системы нет того, что нужно для загрузки</translation>
    </message>
    <message>
        <source>it leads to an address that is not a web page</source>
        <translation>он ведёт на адрес, который не является веб-страницей</translation>
    </message>
    <message>
        <source>a secure page may not lead to an insecure one</source>
        <translation>защищённая страница не может вести на незащищённую</translation>
    </message>
    <message>
        <source>is damaged: %1 is nested more than %2 elements deep</source>
        <translation>повреждён: вложенность в %1 превышает %2 элементов</translation>
    </message>
    <message>
        <source>is damaged: %1 declares XML entities, which this program does not read</source>
        <translation>повреждён: %1 объявляет сущности XML, которые эта программа не читает</translation>
    </message>
    <message>
        <source>is damaged: %1 is not well-formed XML (line %2: %3)</source>
        <translation>повреждён: %1 не является правильно построенным XML (строка %2: %3)</translation>
    </message>
    <message>
        <source>is encrypted in a way this program cannot read</source>
        <translation>зашифрован способом, который эта программа не может прочитать</translation>
    </message>
    <message>
        <source>is damaged: %1 is compressed in a way this program cannot read</source>
        <translation>повреждён: %1 сжат способом, который эта программа не может прочитать</translation>
    </message>
    <message>
        <source>is damaged: %1 cannot be unpacked (%2)</source>
        <translation>повреждён: не удаётся распаковать %1 (%2)</translation>
    </message>
    <message>
        <source>is not a readable zip archive</source>
        <translation>не является читаемым zip-архивом</translation>
    </message>
    <message>
        <source>is too large: its parts would unpack to more than %1 MiB, far more than a document of its size holds</source>
        <translation>слишком велик: его части после распаковки заняли бы более %1 МиБ, гораздо больше, чем вмещает документ такого размера</translation>
    </message>
    <message>
        <source>is damaged: %1 unpacks to more than its declared size</source>
        <translation>повреждён: %1 после распаковки больше заявленного размера</translation>
    </message>
    <message>
        <source>is too large: its %1 is %2 MiB</source>
        <translation>слишком велик: его %1 занимает %2 МиБ</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Недопустимый числовой ввод</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot hold a document&apos;s text in memory. %1</source>
        <translation>Не удаётся разместить текст документа в памяти. %1</translation>
    </message>
</context>
<context>
    <name>FormErrors</name>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. Line %2: %3</source>
        <translation>Не удаётся прочитать список лемм «%1». Строка %2: %3</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>no &quot;-&gt;&quot;.</source>
        <translation>нет «-&gt;».</translation>
    </message>
    <message>
        <source>more than one &quot;-&gt;&quot;.</source>
        <translation>больше одного «-&gt;».</translation>
    </message>
    <message>
        <source>no headword.</source>
        <translation>нет заглавного слова.</translation>
    </message>
    <message>
        <source>more than one headword.</source>
        <translation>больше одного заглавного слова.</translation>
    </message>
    <message>
        <source>a form has a blank inside (forms are separated by commas).</source>
        <translation>в форме есть пробел (формы разделяются запятыми).</translation>
    </message>
    <message>
        <source>no forms.</source>
        <translation>нет форм.</translation>
    </message>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. It is larger than %2.</source>
        <translation>Не удаётся прочитать список лемм «%1». Он больше %2.</translation>
    </message>
    <message>
        <source>Cannot find the stem of a word (%1: %2)</source>
        <translation>Не удаётся найти основу слова (%1: %2)</translation>
    </message>
    <message>
        <source>There is no stemmer for the language &quot;%1&quot;</source>
        <translation>Нет стеммера для языка «%1»</translation>
    </message>
    <message>
        <source>No stop list for the language &quot;%1&quot;</source>
        <translation>Нет стоп-списка для языка «%1»</translation>
    </message>
</context>
<context>
    <name>KeywordChart</name>
    <message>
        <source>No key phrases</source>
        <translation>Ключевых фраз нет</translation>
    </message>
    <message>
        <source>No keywords</source>
        <translation>Ключевых слов нет</translation>
    </message>
    <message>
        <source>1 positive key phrase</source>
        <translation>1 положительная ключевая фраза</translation>
    </message>
    <message>
        <source>%1 positive key phrases</source>
        <translation>положительных ключевых фраз: %1</translation>
    </message>
    <message>
        <source>1 negative key phrase</source>
        <translation>1 отрицательная ключевая фраза</translation>
    </message>
    <message>
        <source>%1 negative key phrases</source>
        <translation>отрицательных ключевых фраз: %1</translation>
    </message>
    <message>
        <source>1 positive keyword</source>
        <translation>1 положительное ключевое слово</translation>
    </message>
    <message>
        <source>%1 positive keywords</source>
        <translation>положительных ключевых слов: %1</translation>
    </message>
    <message>
        <source>1 negative keyword</source>
        <translation>1 отрицательное ключевое слово</translation>
    </message>
    <message>
        <source>%1 negative keywords</source>
        <translation>отрицательных ключевых слов: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The positive and the negative keywords of the picture: &quot;20 positive keywords, 3 negative keywords&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The strongest key phrases by Log Ratio: %1</source>
        <translation>Самые сильные ключевые фразы по Log Ratio: %1</translation>
    </message>
    <message>
        <source>The strongest keywords by Log Ratio: %1</source>
        <translation>Самые сильные ключевые слова по Log Ratio: %1</translation>
    </message>
    <message>
        <source>Keyword bars</source>
        <translation>Столбцы ключевых слов</translation>
    </message>
    <message>
        <source>The strongest positive and negative keywords by Log Ratio; Return picks a bar&apos;s row in the table</source>
        <translation>Самые сильные положительные и отрицательные ключевые слова по Log Ratio; Enter выбирает строку столбца в таблице</translation>
    </message>
    <message>
        <source>%1: Log Ratio %2, a negative keyword</source>
        <translation>%1: Log Ratio %2, отрицательное ключевое слово</translation>
    </message>
    <message>
        <source>%1: Log Ratio %2, a positive keyword</source>
        <translation>%1: Log Ratio %2, положительное ключевое слово</translation>
    </message>
    <message>
        <source>more frequent in the target</source>
        <translation>чаще в целевых текстах</translation>
    </message>
    <message>
        <source>less frequent in the target</source>
        <translation>реже в целевых текстах</translation>
    </message>
</context>
<context>
    <name>KeywordModel</name>
    <message>
        <source>Negative keyword: less frequent in the target</source>
        <translation>Отрицательное ключевое слово: реже в целевых текстах</translation>
    </message>
    <message>
        <source>Positive keyword: more frequent in the target</source>
        <translation>Положительное ключевое слово: чаще в целевых текстах</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Фраза</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Per million</source>
        <translation>На миллион</translation>
    </message>
    <message>
        <source>Reference count</source>
        <translation>Количество в эталоне</translation>
    </message>
    <message>
        <source>Reference per million</source>
        <translation>На миллион в эталоне</translation>
    </message>
    <message>
        <source>Log-likelihood</source>
        <translation>Логарифмическое правдоподобие</translation>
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
        <translation>Целевые и эталонные тексты</translation>
    </message>
    <message>
        <source>Check the texts of the target and of the reference (Space checks the current cell)</source>
        <translation>Отметьте целевые и эталонные тексты (Пробел отмечает текущую ячейку)</translation>
    </message>
    <message>
        <source>&amp;Add Counts File ...</source>
        <translation>&amp;Добавить файл подсчёта ...</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Find the keywords of the target against the reference.</source>
        <translation>Найдите ключевые слова целевых текстов относительно эталонных.</translation>
    </message>
    <message>
        <source>Show in conte&amp;xt</source>
        <translation>Показать в &amp;контексте</translation>
    </message>
    <message>
        <source>&amp;Save as CSV ...</source>
        <translation>Со&amp;хранить как CSV ...</translation>
    </message>
    <message>
        <source>Save &amp;picture ...</source>
        <translation>Сохранить &amp;изображение ...</translation>
    </message>
    <message>
        <source>Significance levels</source>
        <translation>Уровни значимости</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <extracomment>A significance level: &quot;p &lt; 0.05&quot;</extracomment>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>Bonferroni&apos;s &amp;correction</source>
        <translation>&amp;Поправка Бонферрони</translation>
    </message>
    <message>
        <source>&amp;Negative keywords too</source>
        <translation>Также &amp;отрицательные ключевые слова</translation>
    </message>
    <message>
        <source>&amp;Find Keywords</source>
        <translation>&amp;Найти ключевые слова</translation>
    </message>
    <message>
        <source>Si&amp;gnificance:</source>
        <translation>&amp;Значимость:</translation>
    </message>
    <message>
        <source>&amp;Minimum count:</source>
        <translation>&amp;Минимальное количество:</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;, &quot;es&quot;, &quot;ru&quot;): the menus that list languages name them in it.</extracomment>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>LongOperation</name>
    <message>
        <source>Another command is still at work</source>
        <translation>Ещё выполняется другая команда</translation>
    </message>
</context>
<context>
    <name>NetworkPicture</name>
    <message>
        <source>Nearer the node: the stronger collocates. Larger dots: words more frequent in the text.
On its left: those seen more often before it than after it; on its right: the others.</source>
        <translation>Ближе к узлу — более сильные коллокаты. Крупнее точка — чаще слово в тексте.
Слева от узла — те, что чаще стоят перед ним, чем после него; справа — остальные.</translation>
    </message>
</context>
<context>
    <name>PartialCountErrors</name>
    <message>
        <source>it counts %1, not %2</source>
        <translation>в нём подсчитаны %1, а не %2</translation>
    </message>
    <message>
        <source>it counts words %1, but the options count them %2</source>
        <translation>в нём слова подсчитаны %1, а параметры подсчитывают их %2</translation>
    </message>
    <message>
        <source>Cannot merge %1: the counts add up to more than %2</source>
        <translation>Не удаётся объединить %1: сумма количеств больше %2</translation>
    </message>
    <message>
        <source>it counts words %1: the lemma list must be given again with --lemmas</source>
        <translation>в нём слова подсчитаны %1: список лемм нужно снова указать с --lemmas</translation>
    </message>
    <message>
        <source>it counts words %1, but &quot;%2&quot; counts them %3</source>
        <translation>в нём слова подсчитаны %1, а в «%2» они подсчитаны %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands twice</source>
        <translation>«%1» встречается дважды</translation>
    </message>
    <message>
        <source>no stems in &apos;%1&apos;</source>
        <translation>нет основ для «%1»</translation>
    </message>
    <message>
        <source>the lemma list&apos;s hash is not hexadecimal digits</source>
        <translation>хеш списка лемм состоит не из шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no choice of word forms</source>
        <translation>«%1» — не вариант форм слов</translation>
    </message>
    <message>
        <source>no choice of word forms</source>
        <translation>не выбраны формы слов</translation>
    </message>
    <message>
        <source>as written</source>
        <extracomment>how a partial count counts its words: &quot;it counts words as written&quot;, &quot;... with stem=english&quot;</extracomment>
        <translation>как написано</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>с %1</translation>
    </message>
    <message>
        <source>a line is too long</source>
        <translation>строка слишком длинная</translation>
    </message>
    <message>
        <source>the last line has no line feed</source>
        <translation>последняя строка не заканчивается переводом строки</translation>
    </message>
    <message>
        <source>Cannot merge &quot;%1&quot;. Line %2: %3</source>
        <translation>Не удаётся объединить «%1». Строка %2: %3</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;. Line %2: %3</source>
        <translation>Не удаётся сравнить «%1». Строка %2: %3</translation>
    </message>
    <message>
        <source>Cannot %1 &quot;%2&quot;. Line %3: %4</source>
        <translation>Не удаётся использовать «%2» (%1). Строка %3: %4</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>файл заканчивается слишком рано</translation>
    </message>
    <message>
        <source>&apos;%1 ...&apos; expected</source>
        <translation>ожидалось «%1 ...»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message>
        <source>entries of a text without words</source>
        <translation>записи текста без слов</translation>
    </message>
    <message>
        <source>a count of 1 or more, a tab and an entry expected</source>
        <translation>ожидались количество (1 или больше), табуляция и запись</translation>
    </message>
    <message>
        <source>the entry is not one word</source>
        <translation>запись — не одно слово</translation>
    </message>
    <message>
        <source>the entry is not %1 words joined by blanks</source>
        <translation>запись — не %1 слов(а), разделённых пробелами</translation>
    </message>
    <message>
        <source>the entry stands twice</source>
        <translation>запись встречается дважды</translation>
    </message>
    <message>
        <source>the counts add up to more than the total</source>
        <translation>сумма количеств больше итога</translation>
    </message>
    <message>
        <source>&apos;end&apos; expected after the entries</source>
        <translation>после записей ожидалось «end»</translation>
    </message>
    <message>
        <source>lines follow &apos;end&apos;</source>
        <translation>после «end» есть строки</translation>
    </message>
    <message>
        <source>the counts do not add up to the total</source>
        <translation>сумма количеств не равна итогу</translation>
    </message>
    <message>
        <source>not a partial count of lexiquant-count (&apos;%1&apos; expected)</source>
        <translation>не частичный подсчёт lexiquant-count (ожидалось «%1»)</translation>
    </message>
    <message>
        <source>the length is not 1 to %1</source>
        <translation>длина не от 1 до %1</translation>
    </message>
    <message>
        <source>&apos;text yes&apos; or &apos;text no&apos; expected</source>
        <translation>ожидалось «text yes» или «text no»</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>what a partial count counts: &quot;it counts words, not phrases of 2 words&quot;</extracomment>
        <translation>слова</translation>
    </message>
    <message>
        <source>phrases of %1 words</source>
        <translation>фразы из %1 слов</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>PNG image</source>
        <translation>Изображение PNG</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>Изображение SVG</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Сохранить изображение</translation>
    </message>
</context>
<context>
    <name>PrintErrors</name>
    <message>
        <source>No result to print!</source>
        <translation>Нет результатов для печати!</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Идёт печать</translation>
    </message>
    <message>
        <source>Operation not supported on selected printer</source>
        <translation>Операция не поддерживается выбранным принтером</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Выбранный принтер недействителен</translation>
    </message>
</context>
<context>
    <name>ResultsListView</name>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>The words or phrases counted, with their counts and percentages. Ctrl+1, Ctrl+2 and Ctrl+3 sort by the first, second and third column, as a click on its heading does; F2 edits the selected word; the menu key opens its menu</source>
        <translation>Подсчитанные слова или фразы с их количеством и процентами. Ctrl+1, Ctrl+2 и Ctrl+3 сортируют по первому, второму и третьему столбцу, как щелчок по его заголовку; F2 изменяет выделенное слово; клавиша контекстного меню открывает его меню</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Фразы</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Процент</translation>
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
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Lexiquant, its version and its maker</source>
        <translation>Lexiquant, его версия и автор</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation>Открывает веб-страницу автора в браузере</translation>
    </message>
    <message>
        <source>Check the website for updates and additional information.</source>
        <translation>Обновления и дополнительные сведения — на веб-сайте.</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address.</extracomment>
        <translation>Эл. почта: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Lexiquant icon</source>
        <translation>Значок Lexiquant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TAdvMemo</name>
    <message>
        <source>Text Files (%1)</source>
        <translation>Текстовые файлы (%1)</translation>
    </message>
    <message>
        <source>Text file logs (%1)</source>
        <translation>Текстовые журналы (%1)</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>Документы (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Все файлы (%1)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Copy	Ctrl-C</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Копировать	Ctrl-C</translation>
    </message>
    <message>
        <source>Cut	Ctrl-X</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Вырезать	Ctrl-X</translation>
    </message>
    <message>
        <source>Paste	Ctrl-V</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Вставить	Ctrl-V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All	Ctrl-A</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Выделить всё	Ctrl-A</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the editor that has no name of its own.</extracomment>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Opens a text file or a document in the Words tab</source>
        <translation>Открывает текстовый файл или документ на вкладке «Слова»</translation>
    </message>
    <message>
        <source>Saves the Results tab&apos;s table as a CSV file</source>
        <translation>Сохраняет таблицу вкладки «Результаты» в файл CSV</translation>
    </message>
    <message>
        <source>Pastes the clipboard&apos;s text into the Words tab</source>
        <translation>Вставляет текст из буфера обмена на вкладку «Слова»</translation>
    </message>
    <message>
        <source>Opens the list of words that Count Words leaves out</source>
        <translation>Открывает список слов, которые «Подсчитать слова» пропускает</translation>
    </message>
    <message>
        <source>Counts the words of the Words tab and lists them in the Results tab</source>
        <translation>Подсчитывает слова на вкладке «Слова» и выводит их на вкладке «Результаты»</translation>
    </message>
    <message>
        <source>Prints the Results tab&apos;s table</source>
        <translation>Печатает таблицу вкладки «Результаты»</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and maker</source>
        <translation>Показывает версию и автора программы</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Закрывает программу</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open Address ...</source>
        <translation>Открыть адрес ...</translation>
    </message>
    <message>
        <source>Compare Texts ...</source>
        <translation>Сравнить тексты ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Перенос по словам</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Phrases of %1 Words</source>
        <translation>Фразы из %1 слов</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menus; Left and Right move from one to the next</source>
        <translation>F10 или Alt открывает меню; стрелки влево и вправо переходят от одного к другому</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Сохранить результаты</translation>
    </message>
    <message>
        <source>Word Filter</source>
        <translation>Фильтр слов</translation>
    </message>
    <message>
        <source>Count Words</source>
        <translation>Подсчитать слова</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Total Word Count: </source>
        <translation>Всего слов: </translation>
    </message>
    <message>
        <source>Total Unique Words: </source>
        <translation>Всего разных слов: </translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation>Открывает веб-страницу автора в браузере</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>How much of the file is read or of the text counted; Escape cancels</source>
        <translation>Какая часть файла прочитана или текста подсчитана; Escape отменяет</translation>
    </message>
    <message>
        <source>Open Address</source>
        <translation>Открыть адрес</translation>
    </message>
    <message>
        <source>Web address (http:// or https://):</source>
        <translation>Веб-адрес (http:// или https://):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address: it must start with http:// or https://</source>
        <translation>«%1» — не веб-адрес: он должен начинаться с http:// или https://</translation>
    </message>
    <message>
        <source>Text File (CSV) (%1)</source>
        <extracomment>The file type of Save results; %1 is the file name pattern.</extracomment>
        <translation>Текстовый файл (CSV) (%1)</translation>
    </message>
    <message>
        <source>Add to filter list</source>
        <translation>Добавить в список фильтра</translation>
    </message>
    <message>
        <source>Show in context</source>
        <translation>Показать в контексте</translation>
    </message>
    <message>
        <source>Total Phrase Count: %1</source>
        <translation>Всего фраз: %1</translation>
    </message>
    <message>
        <source>Total Word Count: %1</source>
        <translation>Всего слов: %1</translation>
    </message>
    <message>
        <source>Total Unique Phrases: %1</source>
        <translation>Всего разных фраз: %1</translation>
    </message>
    <message>
        <source>Total Unique Words: %1</source>
        <translation>Всего разных слов: %1</translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Текстовые файлы (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Все файлы (%1)</translation>
    </message>
    <message>
        <source>Lemma List</source>
        <translation>Список лемм</translation>
    </message>
</context>
<context>
    <name>TextErrors</name>
    <message>
        <source>A line of the text is too long for the editor (2 GB or more).</source>
        <translation>Строка текста слишком длинная для редактора (2 ГБ или больше).</translation>
    </message>
    <message>
        <source>An edit of 2 GB or more at once is too large for the editor.</source>
        <translation>Правка размером 2 ГБ или больше за раз слишком велика для редактора.</translation>
    </message>
</context>
<context>
    <name>TextListModel</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Фразы</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Целевой</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Эталонный</translation>
    </message>
</context>
<context>
    <name>TextsPane</name>
    <message>
        <source>Texts</source>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>&amp;Add Files ...</source>
        <translation>&amp;Добавить файлы ...</translation>
    </message>
    <message>
        <source>Add F&amp;older ...</source>
        <translation>Добавить &amp;папку ...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Сравнить</translation>
    </message>
    <message>
        <source>Compare the texts to see each word&apos;s count in each.</source>
        <translation>Сравните тексты, чтобы увидеть количество каждого слова в каждом из них.</translation>
    </message>
    <message>
        <source>Words by text</source>
        <translation>Слова по текстам</translation>
    </message>
    <message>
        <source>Show in conte&amp;xt</source>
        <translation>Показать в &amp;контексте</translation>
    </message>
    <message>
        <source>&amp;Save as CSV ...</source>
        <translation>Со&amp;хранить как CSV ...</translation>
    </message>
</context>
<context>
    <name>TfrmFilter</name>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи в поток</translation>
    </message>
    <message>
        <source>Text File (%1)</source>
        <extracomment>%1 is the file name pattern.</extracomment>
        <translation>Текстовый файл (%1)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>The words that Count Words leaves out, one a line</source>
        <translation>Слова, которые «Подсчитать слова» пропускает, по одному на строку</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Сохранить как ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>F10 opens the menus; Left and Right move from one to the next</source>
        <translation>F10 открывает меню; стрелки влево и вправо переходят от одного к другому</translation>
    </message>
    <message>
        <source>Load stop list</source>
        <translation>Загрузить стоп-список</translation>
    </message>
    <message>
        <source>Filter words from the results display</source>
        <translation>Слова, исключаемые из показа результатов</translation>
    </message>
    <message>
        <source>Filter list</source>
        <translation>Список фильтра</translation>
    </message>
    <message>
        <source>One word a line; Tab moves to OK, F10 opens the menus</source>
        <translation>По одному слову на строку; Tab переходит к кнопке ОК, F10 открывает меню</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текст превышает ёмкость поля</translation>
    </message>
</context>
<context>
    <name>WordFormsMenu</name>
    <message>
        <source>Word &amp;Forms</source>
        <translation>&amp;Формы слов</translation>
    </message>
    <message>
        <source>&amp;As written</source>
        <translation>&amp;Как написано</translation>
    </message>
    <message>
        <source>&amp;Keep Apostrophes and Hyphens</source>
        <translation>&amp;Сохранять апострофы и дефисы</translation>
    </message>
    <message>
        <source>&amp;Stems</source>
        <translation>&amp;Основы</translation>
    </message>
    <message>
        <source>&amp;Lemma List ...</source>
        <translation>Список &amp;лемм ...</translation>
    </message>
    <message>
        <source>Leave Out &amp;Numbers</source>
        <translation>Пропускать &amp;числа</translation>
    </message>
    <message>
        <source>&amp;Match Case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>Filter Phrases at Their &amp;Edges</source>
        <translation>Фильтровать фразы по &amp;границам</translation>
    </message>
</context>
</TS>
