<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error stopped the command</source>
        <translation>Un error inesperado detuvo la orden</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>The most frequent rows of the count; Return shows a bar&apos;s row in the Results tab</source>
        <translation>Las filas más frecuentes del recuento; Intro muestra la fila de una barra en la pestaña Resultados</translation>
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
        <translation>Frases</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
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
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>&amp;Bars:</source>
        <translation>&amp;Barras:</translation>
    </message>
    <message>
        <source>Number of bars</source>
        <translation>Número de barras</translation>
    </message>
    <message>
        <source>Save picture ...</source>
        <translation>Guardar imagen ...</translation>
    </message>
    <message>
        <source>Saves the chart and the statistics as a PNG or SVG picture</source>
        <translation>Guarda el gráfico y las estadísticas como imagen PNG o SVG</translation>
    </message>
    <message>
        <source>Count Words to see the chart.</source>
        <translation>Use Contar palabras para ver el gráfico.</translation>
    </message>
    <message>
        <source>No phrases of %1 words</source>
        <translation>Ninguna frase de %1 palabras</translation>
    </message>
    <message>
        <source>The most frequent phrase of %1 words</source>
        <translation>La frase de %1 palabras más frecuente</translation>
    </message>
    <message>
        <source>The %1 most frequent phrases of %2 words</source>
        <translation>Las %1 frases de %2 palabras más frecuentes</translation>
    </message>
    <message>
        <source>No words</source>
        <translation>Ninguna palabra</translation>
    </message>
    <message>
        <source>The most frequent word</source>
        <translation>La palabra más frecuente</translation>
    </message>
    <message>
        <source>The %1 most frequent words</source>
        <translation>Las %1 palabras más frecuentes</translation>
    </message>
    <message>
        <source>%1 of all words</source>
        <extracomment>%1 is the share with its percent sign, as the results table writes it: &quot;40.00%&quot;</extracomment>
        <translation>%1 de todas las palabras</translation>
    </message>
    <message>
        <source>%1 of all phrases</source>
        <translation>%1 de todas las frases</translation>
    </message>
</context>
<context>
    <name>ChartStatistics</name>
    <message>
        <source>Total Word Count</source>
        <translation>Total de palabras</translation>
    </message>
    <message>
        <source>Total Phrase Count</source>
        <translation>Total de frases</translation>
    </message>
    <message>
        <source>Total Unique Words</source>
        <translation>Total de palabras distintas</translation>
    </message>
    <message>
        <source>Total Unique Phrases</source>
        <translation>Total de frases distintas</translation>
    </message>
    <message>
        <source>Type/Token Ratio</source>
        <translation>Relación tipo/token</translation>
    </message>
    <message>
        <source>Hapax Legomena</source>
        <translation>Hapax legomena</translation>
    </message>
    <message>
        <source>Average Word Length</source>
        <translation>Longitud media de palabra</translation>
    </message>
    <message>
        <source>Longest Word</source>
        <translation>Palabra más larga</translation>
    </message>
    <message>
        <source>%1 (1 character)</source>
        <translation>%1 (1 carácter)</translation>
    </message>
    <message>
        <source>%1 (%2 characters)</source>
        <extracomment>The longest word and its length</extracomment>
        <translation>%1 (%2 caracteres)</translation>
    </message>
</context>
<context>
    <name>CollocateErrors</name>
    <message>
        <source>A span looks at 0 to %1 words on each side</source>
        <translation>Una ventana abarca de 0 a %1 palabras a cada lado</translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation>Se necesita una palabra o una frase de hasta cinco palabras</translation>
    </message>
    <message>
        <source>An occurrence of the node is not in the text being read</source>
        <translation>Una aparición del nodo no está en el texto que se está leyendo</translation>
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
        <translation>Puntuación T</translation>
    </message>
    <message>
        <source>Log-likelihood</source>
        <translation>Log-verosimilitud</translation>
    </message>
    <message>
        <source>logDice</source>
        <extracomment>The association measure logDice (Rychly&apos;s), usually written so in every language</extracomment>
        <translation>logDice</translation>
    </message>
    <message>
        <source>Frequency</source>
        <extracomment>The co-occurrence count used as an association measure</extracomment>
        <translation>Frecuencia</translation>
    </message>
</context>
<context>
    <name>CollocateNetwork</name>
    <message>
        <source>Click a collocate, or press Return on it, to list its lines</source>
        <translation>Haga clic en un colocado, o pulse Intro sobre él, para listar sus líneas</translation>
    </message>
    <message>
        <source>%1
%2: %3
O11: %4 (left %5, right %6)
f(c): %7</source>
        <extracomment>A collocate&apos;s word, its measure&apos;s name and value, its co-occurrences (O11) on both sides and its frequency in the text (f(c))</extracomment>
        <translation>%1
%2: %3
O11: %4 (izquierda %5, derecha %6)
f(c): %7</translation>
    </message>
</context>
<context>
    <name>CollocatesModel</name>
    <message>
        <source>Collocate</source>
        <translation>Colocado</translation>
    </message>
    <message>
        <source>O11 left</source>
        <translation>O11 izquierda</translation>
    </message>
    <message>
        <source>O11 right</source>
        <translation>O11 derecha</translation>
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
        <translation>La palabra que acompaña al nodo</translation>
    </message>
    <message>
        <source>Times it stands in a span on the node&apos;s left</source>
        <translation>Veces que aparece en una ventana a la izquierda del nodo</translation>
    </message>
    <message>
        <source>Times it stands in a span on the node&apos;s right</source>
        <translation>Veces que aparece en una ventana a la derecha del nodo</translation>
    </message>
    <message>
        <source>Times it stands in a span: its co-occurrences with the node</source>
        <translation>Veces que aparece en una ventana: sus coapariciones con el nodo</translation>
    </message>
    <message>
        <source>Its count in the whole text</source>
        <translation>Su recuento en todo el texto</translation>
    </message>
    <message>
        <source>Its association with the node by the measure</source>
        <translation>Su asociación con el nodo según la medida</translation>
    </message>
</context>
<context>
    <name>CollocatesPane</name>
    <message>
        <source> left</source>
        <extracomment>After the number of words of the span on the node&apos;s left: &quot;5 left&quot;</extracomment>
        <translation> izquierda</translation>
    </message>
    <message>
        <source> right</source>
        <extracomment>After the number of words of the span on the node&apos;s right: &quot;5 right&quot;</extracomment>
        <translation> derecha</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>The node word in the quotation marks of the language</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>Ve&amp;ntana:</translation>
    </message>
    <message>
        <source>Words of the span on the left</source>
        <translation>Palabras de la ventana a la izquierda</translation>
    </message>
    <message>
        <source>Words of the span on the right</source>
        <translation>Palabras de la ventana a la derecha</translation>
    </message>
    <message>
        <source>&amp;Measure:</source>
        <translation>&amp;Medida:</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Minimum &amp;co-occurrence:</source>
        <translation>&amp;Coaparición mínima:</translation>
    </message>
    <message>
        <source>Minimum &amp;frequency:</source>
        <translation>&amp;Frecuencia mínima:</translation>
    </message>
    <message>
        <source>Stop at &amp;line ends</source>
        <translation>Detenerse en los finales de &amp;línea</translation>
    </message>
    <message>
        <source>A span ends where a line of the text ends (not where the editor wraps a row)</source>
        <translation>Una ventana termina donde termina una línea del texto (no donde el editor ajusta una fila)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Save as CS&amp;V ...</source>
        <translation>Guardar como CS&amp;V ...</translation>
    </message>
    <message>
        <source>Save &amp;picture ...</source>
        <translation>Guardar &amp;imagen ...</translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>Colocados</translation>
    </message>
    <message>
        <source>Finding the collocates of %1 …</source>
        <translation>Buscando los colocados de %1 …</translation>
    </message>
    <message>
        <source>No collocate of %1 reaches the minimums.</source>
        <translation>Ningún colocado de %1 alcanza los mínimos.</translation>
    </message>
    <message>
        <source>1 collocate of %1</source>
        <translation>1 colocado de %1</translation>
    </message>
    <message>
        <source>%1 collocates of %2</source>
        <translation>%1 colocados de %2</translation>
    </message>
    <message>
        <source>Collocates of %1 by %2, span %3 left and %4 right, stopping at line ends</source>
        <translation>Colocados de %1 según %2, ventana de %3 a la izquierda y %4 a la derecha, deteniéndose en los finales de línea</translation>
    </message>
    <message>
        <source>Collocates of %1 by %2, span %3 left and %4 right</source>
        <translation>Colocados de %1 según %2, ventana de %3 a la izquierda y %4 a la derecha</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;lexiquant --help&apos; for more information.</source>
        <translation>Pruebe «lexiquant --help» para obtener más información.</translation>
    </message>
    <message>
        <source>Usage: lexiquant [OPTION]... [FILE]...
</source>
        <extracomment>&quot;lexiquant&quot; is the program&apos;s name and stays; OPTION and FILE may be translated.</extracomment>
        <translation>Uso: lexiquant [OPCIÓN]... [ARCHIVO]...
</translation>
    </message>
    <message>
        <source>Measure word density: bring text into the editor, press Count Words, and see every
distinct word with its count and its share of all words.
The FILEs are loaded into the editor one after the other, as dropping them on it
would: the last one stays; a FILE that cannot be read is named in an error box and
ends the loading.
</source>
        <translation>Mide la densidad de palabras: lleve un texto al editor, pulse Contar palabras y vea
cada palabra distinta con su recuento y su proporción sobre el total de palabras.
Los ARCHIVOS se cargan en el editor uno tras otro, como lo haría soltarlos sobre
él: se queda el último; un ARCHIVO que no se puede leer se nombra en un cuadro de
error y termina la carga.
</translation>
    </message>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit
  --             end the options: every argument after it is a FILE
</source>
        <extracomment>The option names stay; each description starts in one column.</extracomment>
        <translation>  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale
  --             termina las opciones: cada argumento posterior es un ARCHIVO
</translation>
    </message>
    <message>
        <source>Exit status:
  0  the window was closed
  2  bad usage
  3  the help or the version cannot be written
</source>
        <translation>Estado de salida:
  0  se cerró la ventana
  2  uso incorrecto
  3  no se puede escribir la ayuda o la versión
</translation>
    </message>
</context>
<context>
    <name>CompareErrors</name>
    <message>
        <source>The texts hold more than 9223372036854775807 words together</source>
        <translation>Los textos contienen juntos más de 9223372036854775807 palabras</translation>
    </message>
    <message>
        <source>The texts hold more than 9223372036854775807 phrases together</source>
        <translation>Los textos contienen juntos más de 9223372036854775807 frases</translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 words</source>
        <translation>Un lado contiene más de 9223372036854775807 palabras</translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 phrases</source>
        <translation>Un lado contiene más de 9223372036854775807 frases</translation>
    </message>
    <message>
        <source>The target has no words</source>
        <translation>Los textos objetivo no tienen palabras</translation>
    </message>
    <message>
        <source>The target has no phrases</source>
        <translation>Los textos objetivo no tienen frases</translation>
    </message>
    <message>
        <source>The reference has no words</source>
        <translation>Los textos de referencia no tienen palabras</translation>
    </message>
    <message>
        <source>The reference has no phrases</source>
        <translation>Los textos de referencia no tienen frases</translation>
    </message>
    <message>
        <source>The target and the reference hold more than 9223372036854775807 words together</source>
        <translation>Los textos objetivo y de referencia contienen juntos más de 9223372036854775807 palabras</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Texts and documents</source>
        <translation>Textos y documentos</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>Text file logs</source>
        <translation>Registros de texto</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Counts files</source>
        <translation>Archivos de recuentos</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;.</source>
        <translation>No se puede abrir la carpeta «%1».</translation>
    </message>
    <message>
        <source>it counts %1, not %2</source>
        <extracomment>Why a partial count cannot be compared: &quot;it counts words, not phrases of 2 words&quot;</extracomment>
        <translation>cuenta %1, no %2</translation>
    </message>
    <message>
        <source>it counts words %1, but the View menu counts them %2</source>
        <translation>cuenta las palabras %1, pero el menú Ver las cuenta %2</translation>
    </message>
    <message>
        <source>The editor&apos;s text</source>
        <translation>El texto del editor</translation>
    </message>
    <message>
        <source>p &lt; %1 with Bonferroni&apos;s correction</source>
        <extracomment>The significance level the keywords passed: &quot;p &lt; 0.05&quot;</extracomment>
        <translation>p &lt; %1 con la corrección de Bonferroni</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>%1 positive and %2 negative key phrases at %3: log-likelihood at least %4</source>
        <translation>%1 frases clave positivas y %2 negativas con %3: log-verosimilitud de al menos %4</translation>
    </message>
    <message>
        <source>%1 positive and %2 negative keywords at %3: log-likelihood at least %4</source>
        <translation>%1 palabras clave positivas y %2 negativas con %3: log-verosimilitud de al menos %4</translation>
    </message>
    <message>
        <source>%1 positive key phrases at %2: log-likelihood at least %3</source>
        <translation>%1 frases clave positivas con %2: log-verosimilitud de al menos %3</translation>
    </message>
    <message>
        <source>%1 positive keywords at %2: log-likelihood at least %3</source>
        <translation>%1 palabras clave positivas con %2: log-verosimilitud de al menos %3</translation>
    </message>
    <message>
        <source>Check the texts of the target</source>
        <translation>Marque los textos objetivo</translation>
    </message>
    <message>
        <source>Check the texts of the reference</source>
        <translation>Marque los textos de referencia</translation>
    </message>
    <message>
        <source>Compare at least two texts: add files to the list</source>
        <translation>Compare al menos dos textos: añada archivos a la lista</translation>
    </message>
    <message>
        <source>%1 phrases in %2 texts</source>
        <translation>%1 frases en %2 textos</translation>
    </message>
    <message>
        <source>%1 words in %2 texts</source>
        <translation>%1 palabras en %2 textos</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Compare Texts</source>
        <translation>Comparar textos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Add Files ...</source>
        <translation>Añadir archivos ...</translation>
    </message>
    <message>
        <source>Add Folder ...</source>
        <translation>Añadir carpeta ...</translation>
    </message>
    <message>
        <source>Add the Editor&apos;s Text</source>
        <translation>Añadir el texto del editor</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Save as CSV ...</source>
        <translation>Guardar como CSV ...</translation>
    </message>
    <message>
        <source>Save picture ...</source>
        <translation>Guardar imagen ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>ContextErrors</name>
    <message>
        <source>A line of the text is too long to list its occurrences</source>
        <translation>Una línea del texto es demasiado larga para listar sus apariciones</translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation>Se necesita una palabra o una frase de hasta cinco palabras</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>ContextWindow</name>
    <message>
        <source>The text has changed since this count.</source>
        <translation>El texto ha cambiado desde este recuento.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Guardar como ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show &amp;all lines</source>
        <translation>Mostrar &amp;todas las líneas</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>Colocados</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Apariciones</translation>
    </message>
    <message>
        <source>Each occurrence in its line. Return shows it in the Words tab; Ctrl+1, Ctrl+2 and Ctrl+4 order the lines by Row, Left and Right, as a click on the heading does</source>
        <translation>Cada aparición en su línea. Intro la muestra en la pestaña Palabras; Ctrl+1, Ctrl+2 y Ctrl+4 ordenan las líneas por Fila, Izquierda y Derecha, como un clic en el encabezado</translation>
    </message>
    <message>
        <source>%1 - 1 occurrence</source>
        <translation>%1 - 1 aparición</translation>
    </message>
    <message>
        <source>%1 - %2 occurrences</source>
        <translation>%1 - %2 apariciones</translation>
    </message>
    <message>
        <source>%1 of %2 lines: those whose span holds “%3”</source>
        <extracomment>%3 is the collocate, in the quotation marks of the language</extracomment>
        <translation>%1 de %2 líneas: aquellas cuya ventana contiene «%3»</translation>
    </message>
</context>
<context>
    <name>CountErrors</name>
    <message>
        <source>Cannot prepare the word comparison (%1: %2)</source>
        <translation>No se puede preparar la comparación de palabras (%1: %2)</translation>
    </message>
    <message>
        <source>Cannot prepare the word comparison (%1)</source>
        <translation>No se puede preparar la comparación de palabras (%1)</translation>
    </message>
    <message>
        <source>Cannot compare words in the locale &quot;%1&quot;</source>
        <translation>No se pueden comparar palabras en la configuración regional «%1»</translation>
    </message>
    <message>
        <source>A phrase has 2 to %1 words</source>
        <translation>Una frase tiene de 2 a %1 palabras</translation>
    </message>
    <message>
        <source>No text to count!</source>
        <translation>¡No hay texto que contar!</translation>
    </message>
</context>
<context>
    <name>CounterErrors</name>
    <message>
        <source>invalid minimum count &apos;%1&apos; (0 or more)</source>
        <translation>recuento mínimo no válido «%1» (0 o más)</translation>
    </message>
    <message>
        <source>invalid significance level &apos;%1&apos; (0.05, 0.01, 0.001 or 0.0001)</source>
        <translation>nivel de significación no válido «%1» (0.05, 0.01, 0.001 o 0.0001)</translation>
    </message>
    <message>
        <source>options &apos;--by-text&apos; and &apos;--keywords&apos; do not go together</source>
        <translation>las opciones «--by-text» y «--keywords» no pueden usarse juntas</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--keywords&apos;</source>
        <translation>la opción «%1» necesita «--keywords»</translation>
    </message>
    <message>
        <source>options %1 and &apos;--stats&apos; do not go together</source>
        <translation>las opciones %1 y «--stats» no pueden usarse juntas</translation>
    </message>
    <message>
        <source>options %1 and &apos;--context&apos; do not go together</source>
        <translation>las opciones %1 y «--context» no pueden usarse juntas</translation>
    </message>
    <message>
        <source>options %1 and &apos;--collocates&apos; do not go together</source>
        <translation>las opciones %1 y «--collocates» no pueden usarse juntas</translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--merge&apos;: a FILE that is a partial count is read as one</source>
        <translation>la opción %1 no admite «--merge»: un ARCHIVO que es un recuento parcial se lee como tal</translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--format counts&apos;</source>
        <translation>la opción %1 no admite «--format counts»</translation>
    </message>
    <message>
        <source>option %1 reads named files, not standard input</source>
        <translation>la opción %1 lee archivos con nombre, no la entrada estándar</translation>
    </message>
    <message>
        <source>option &apos;--by-text&apos; compares two FILEs or more</source>
        <translation>la opción «--by-text» compara dos o más ARCHIVOS</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; orders the keywords by log-likelihood: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>la opción «--keywords» ordena las palabras clave por log-verosimilitud: no admite «--sort» ni «--totals»</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs a &apos;--reference&apos;</source>
        <translation>la opción «--keywords» necesita una «--reference»</translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs the FILEs of the target</source>
        <translation>la opción «--keywords» necesita los ARCHIVOS objetivo</translation>
    </message>
    <message>
        <source>invalid input format &apos;%1&apos; (auto, text, html, pdf, docx, odt, epub or markdown)</source>
        <translation>formato de entrada no válido «%1» (auto, text, html, pdf, docx, odt, epub o markdown)</translation>
    </message>
    <message>
        <source>invalid phrase length &apos;%1&apos; (1 to %2)</source>
        <translation>longitud de frase no válida «%1» (de 1 a %2)</translation>
    </message>
    <message>
        <source>invalid context width &apos;%1&apos; (0 to 1000)</source>
        <translation>anchura de contexto no válida «%1» (de 0 a 1000)</translation>
    </message>
    <message>
        <source>invalid number of jobs &apos;%1&apos; (1 to %2)</source>
        <translation>número de tareas no válido «%1» (de 1 a %2)</translation>
    </message>
    <message>
        <source>invalid word &apos;%1&apos; for &apos;%2&apos;: not valid %3 (the character set of the locale)</source>
        <translation>palabra no válida «%1» para «%2»: no es %3 válido (el juego de caracteres de la configuración regional)</translation>
    </message>
    <message>
        <source>invalid span &apos;%1&apos; (L,R or N: 0 to %2 words on each side)</source>
        <translation>ventana no válida «%1» (L,R o N: de 0 a %2 palabras a cada lado)</translation>
    </message>
    <message>
        <source>invalid measure &apos;%1&apos; (mi, mi3, t, ll, logdice or freq)</source>
        <translation>medida no válida «%1» (mi, mi3, t, ll, logdice o freq)</translation>
    </message>
    <message>
        <source>invalid minimum &apos;%1&apos; for &apos;%2&apos; (a whole number, 0 or more)</source>
        <translation>mínimo no válido «%1» para «%2» (un número entero, 0 o más)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs one word</source>
        <translation>«%1» da %2 palabras; %3 necesita una palabra</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives 1 word; %2 needs %3 words with -p %3</source>
        <translation>«%1» da 1 palabra; %2 necesita %3 palabras con -p %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs %4 words with -p %4</source>
        <translation>«%1» da %2 palabras; %3 necesita %4 palabras con -p %4</translation>
    </message>
    <message>
        <source>none is built in</source>
        <translation>no hay ninguno incorporado</translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stem&apos; (a libstemmer name or its ISO 639-1 code: %2)</source>
        <translation>idioma no válido «%1» para «--stem» (un nombre de libstemmer o su código ISO 639-1: %2)</translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stop-list&apos; (a name in English or an ISO 639-1 code: %2)</source>
        <translation>idioma no válido «%1» para «--stop-list» (un nombre en inglés o un código ISO 639-1: %2)</translation>
    </message>
    <message>
        <source>invalid sort order &apos;%1&apos; (words or count)</source>
        <translation>orden no válido «%1» (words o count)</translation>
    </message>
    <message>
        <source>invalid format &apos;%1&apos; (csv, report, json or counts)</source>
        <translation>formato no válido «%1» (csv, report, json o counts)</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--filter&apos;, &apos;--sort&apos;, &apos;--totals&apos; or &apos;--context&apos;</source>
        <translation>«--format counts» escribe un recuento parcial: no admite «--filter», «--sort», «--totals» ni «--context»</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--stop-list&apos; or &apos;--filter-phrase-edges&apos;</source>
        <translation>«--format counts» escribe un recuento parcial: no admite «--stop-list» ni «--filter-phrase-edges»</translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--collocates&apos;</source>
        <translation>«--format counts» escribe un recuento parcial: no admite «--collocates»</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--collocates&apos;</source>
        <translation>la opción «--merge» lee recuentos parciales: no admite «--collocates»</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--context&apos;</source>
        <translation>la opción «--merge» lee recuentos parciales: no admite «--context»</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--input-format&apos;</source>
        <translation>la opción «--merge» lee recuentos parciales: no admite «--input-format»</translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts from named files, not from standard input</source>
        <translation>la opción «--merge» lee recuentos parciales de archivos con nombre, no de la entrada estándar</translation>
    </message>
    <message>
        <source>option &apos;--width&apos; needs &apos;--context&apos;</source>
        <translation>la opción «--width» necesita «--context»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--collocates&apos;</source>
        <translation>la opción «%1» necesita «--collocates»</translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--context&apos; do not go together</source>
        <translation>las opciones «--collocates» y «--context» no pueden usarse juntas</translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--stats&apos; do not go together</source>
        <translation>las opciones «--collocates» y «--stats» no pueden usarse juntas</translation>
    </message>
    <message>
        <source>option &apos;--collocates&apos; ranks its own table: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>la opción «--collocates» clasifica su propia tabla: no admite «--sort» ni «--totals»</translation>
    </message>
    <message>
        <source>options &apos;--stats&apos; and &apos;--context&apos; do not go together</source>
        <translation>las opciones «--stats» y «--context» no pueden usarse juntas</translation>
    </message>
    <message>
        <source>option &apos;--stats&apos; writes the statistics: it takes no &apos;--sort&apos;, and no &apos;--format&apos; but json</source>
        <translation>la opción «--stats» escribe las estadísticas: no admite «--sort», ni otro «--format» que json</translation>
    </message>
    <message>
        <source>option &apos;--context&apos; lists occurrences: it takes no &apos;--format&apos;, &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation>la opción «--context» lista apariciones: no admite «--format», «--sort» ni «--totals»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:%2</source>
        <translation>la opción «%1» es ambigua; posibilidades:%2</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>la opción «%1» no admite ningún argumento</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opción no válida -- «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>la opción «%1» requiere un argumento</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>la opción requiere un argumento -- «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the output file as given, then what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no occurrence of %1</source>
        <translation>ninguna aparición de %1</translation>
    </message>
    <message>
        <source>Try &apos;lexiquant-count --help&apos; for more information.</source>
        <translation>Pruebe «lexiquant-count --help» para obtener más información.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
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
        <translation>cuenta frases de N palabras (de 2 a 5) en lugar de
palabras; 1 cuenta palabras (predeterminado). Una frase
no cruza un final de línea, un final de oración (. ! ? y
similares), ; o :, ni pasa de un FILE al siguiente</translation>
    </message>
    <message>
        <source>leave out the words listed in FILE, one per line; with -p,
the phrases that hold such a word or equal a line as a whole.
Several -f combine their lists</source>
        <translation>omite las palabras listadas en FILE, una por línea; con
-p, las frases que contienen una de esas palabras o que
equivalen a una línea completa. Varios -f combinan sus
listas</translation>
    </message>
    <message>
        <source>add the stop list of LANG (a name in English or an ISO
639-1 code: english or en, german or de, ...) to the words
that -f leaves out; several combine</source>
        <translation>añade la lista de palabras vacías de LANG (un nombre en
inglés o un código ISO 639-1: english o en, german o de,
...) a las palabras que omite -f; varias se combinan</translation>
    </message>
    <message>
        <source>with -p, leave out a phrase only when its first or last word
is such a word, or the whole phrase is a line of the lists</source>
        <translation>con -p, omite una frase solo cuando su primera o su
última palabra es una de esas palabras, o la frase entera
es una línea de las listas</translation>
    </message>
    <message>
        <source>words (default) or count (descending counts)</source>
        <translation>words (predeterminado) o count (recuentos descendentes)</translation>
    </message>
    <message>
        <source>csv (default, as Save results writes), report (the printed
report&apos;s lines), json, or counts (a partial count: every
word as spelled with its count, for --merge; no -f or -s)</source>
        <translation>csv (predeterminado, como escribe Guardar resultados),
report (las líneas del informe impreso), json, o counts
(un recuento parcial: cada palabra tal como se escribe
con su recuento, para --merge; sin -f ni -s)</translation>
    </message>
    <message>
        <source>how the FILEs are read: auto (default: a PDF or a zip by its
first bytes, then by the name: .html .htm .xhtml .pdf .docx
.odt .epub .md .markdown, plain text otherwise), text, html,
pdf, docx, odt, epub or markdown for every FILE, standard
input too</source>
        <translation>cómo se leen los FILE: auto (predeterminado: un PDF o un
zip por sus primeros bytes, luego por el nombre: .html
.htm .xhtml .pdf .docx .odt .epub .md .markdown, texto
sin formato en otro caso), text, html, pdf, docx, odt,
epub o markdown para cada FILE, también la entrada
estándar</translation>
    </message>
    <message>
        <source>an apostrophe or a hyphen between two letters or digits is
part of the word: don&apos;t, well-known (&apos; and U+2019 count as
one, - U+2010 and U+2011 too)</source>
        <translation>un apóstrofo o un guion entre dos letras o dígitos forma
parte de la palabra: don&apos;t, well-known (&apos; y U+2019
cuentan como uno, - U+2010 y U+2011 también)</translation>
    </message>
    <message>
        <source>leave out the words made only of digits (2024): they count
nowhere, and a phrase runs on over them</source>
        <translation>omite las palabras formadas solo por dígitos (2024): no
cuentan en ninguna parte, y una frase continúa por
encima de ellas</translation>
    </message>
    <message>
        <source>words that differ in letter case are different words</source>
        <translation>las palabras que difieren en mayúsculas y minúsculas son
palabras distintas</translation>
    </message>
    <message>
        <source>words with the same stem in LANG (a libstemmer name or its
ISO 639-1 code: english or en, ...) are one row, shown as
its most frequent form: run, runs, running</source>
        <translation>las palabras con la misma raíz en LANG (un nombre de
libstemmer o su código ISO 639-1: english o en, ...) son
una sola fila, que se muestra con su forma más frecuente:
run, runs, running</translation>
    </message>
    <message>
        <source>the forms of a headword count for it, by the lemma list in
FILE: a headword a line with its forms, go -&gt; went, gone;
with --stem, the list first, then the stems of the rest</source>
        <translation>las formas de una palabra principal cuentan para ella,
según la lista de lemas de FILE: una palabra principal
por línea con sus formas, go -&gt; went, gone; con --stem,
primero la lista y luego las raíces del resto</translation>
    </message>
    <message>
        <source>write to FILE instead of standard output (- is standard
output)</source>
        <translation>escribe en FILE en lugar de la salida estándar (- es la
salida estándar)</translation>
    </message>
    <message>
        <source>also write the two totals to standard error</source>
        <translation>escribe además los dos totales en la salida de error
estándar</translation>
    </message>
    <message>
        <source>write the statistics instead of the table, one &apos;Label: value&apos;
line each: the totals, the type/token ratio, the hapax
legomena, and for words the average word length and the
longest word; with --format json, as one JSON object</source>
        <translation>escribe las estadísticas en lugar de la tabla, una línea
&apos;Label: value&apos; cada una: los totales, la relación
tipo/token, los hapax legomena y, para palabras, la
longitud media de palabra y la palabra más larga; con
--format json, como un objeto JSON</translation>
    </message>
    <message>
        <source>list the occurrences of WORD (N words with -p N) instead of
the table, one line each: FILE, LINE, COLUMN, LEFT, MATCH and
RIGHT, separated by tabs; exit status 1 when there is none</source>
        <translation>lista las apariciones de WORD (N palabras con -p N) en
lugar de la tabla, una línea cada una: FILE, LINE,
COLUMN, LEFT, MATCH y RIGHT, separados por tabuladores;
estado de salida 1 cuando no hay ninguna</translation>
    </message>
    <message>
        <source>characters of context on each side (0 to 1000, default 40)</source>
        <translation>caracteres de contexto a cada lado (de 0 a 1000,
predeterminado 40)</translation>
    </message>
    <message>
        <source>write the collocates of WORD (N words with -p N) instead of
the table: the words that stand near its occurrences, ranked
by how much more often than chance, as CSV lines
collocate,left,right,total,frequency,MEASURE (or --format
report or json); exit status 1 when WORD does not occur</source>
        <translation>escribe los colocados de WORD (N palabras con -p N) en
lugar de la tabla: las palabras que aparecen cerca de sus
apariciones, clasificadas según cuánto más a menudo que
por azar, como líneas CSV
collocate,left,right,total,frequency,MEASURE (o --format
report o json); estado de salida 1 cuando WORD no aparece</translation>
    </message>
    <message>
        <source>with --collocates: the words looked at before and after each
occurrence, 0 to 10 each (default 5,5); --span N is N,N</source>
        <translation>con --collocates: las palabras que se miran antes y
después de cada aparición, de 0 a 10 cada una
(predeterminado 5,5); --span N es N,N</translation>
    </message>
    <message>
        <source>with --collocates: rank by mi, mi3, t (T-score), ll
(log-likelihood, the default), logdice or freq</source>
        <translation>con --collocates: clasifica por mi, mi3, t (T-score), ll
(log-verosimilitud, el predeterminado), logdice o freq</translation>
    </message>
    <message>
        <source>with --collocates: only the words that stand near WORD at
least N times (default 3)</source>
        <translation>con --collocates: solo las palabras que aparecen cerca
de WORD al menos N veces (predeterminado 3)</translation>
    </message>
    <message>
        <source>with --collocates: only the words that occur at least N
times in all (default 3)</source>
        <translation>con --collocates: solo las palabras que aparecen al
menos N veces en total (predeterminado 3)</translation>
    </message>
    <message>
        <source>with --collocates: a span stops at a line end; it never
runs from one FILE into the next</source>
        <translation>con --collocates: una ventana se detiene en un final de
línea; nunca pasa de un FILE al siguiente</translation>
    </message>
    <message>
        <source>count each large file with N threads (1 to 1024; default:
the number of processors); the output is the same</source>
        <translation>cuenta cada archivo grande con N hilos (de 1 a 1024;
predeterminado: el número de procesadores); la salida es
la misma</translation>
    </message>
    <message>
        <source>the FILEs are partial counts (--format counts) of texts,
in the order of those texts: write what counting the texts
together writes. The counts must have the same word forms,
which apply here: options for them (--keep-apostrophes-hyphens
to --lemmas), if given, must be theirs; counts made with a
lemma list need it again (but for --format counts)</source>
        <translation>los FILE son recuentos parciales (--format counts) de
textos, en el orden de esos textos: escribe lo que
escribiría contar esos textos juntos. Los recuentos deben
tener las mismas formas de palabra, que se aplican aquí:
las opciones para ellas (de --keep-apostrophes-hyphens a
--lemmas), si se dan, deben ser las suyas; los recuentos
hechos con una lista de lemas la necesitan de nuevo
(salvo para --format counts)</translation>
    </message>
    <message>
        <source>count each FILE (two or more) alone and write a row per
word of them all: its count in each FILE, the total, the
FILEs it occurs in (range), DP and DP_norm (how evenly it
spreads: 0 as the FILEs&apos; sizes, towards 1 all in one);
-s count orders by the total</source>
        <translation>cuenta cada FILE (dos o más) por separado y escribe una
fila por cada palabra de todos ellos: su recuento en cada
FILE, el total, los FILE en que aparece (range), DP y
DP_norm (la uniformidad de su reparto: 0 según los
tamaños de los FILE, hacia 1 todo en uno); -s count
ordena por el total</translation>
    </message>
    <message>
        <source>write the keywords of the FILEs (the target, counted
together) against the reference: the words far more
frequent in the target by log-likelihood, strongest first,
with their frequencies per million words and Log Ratio</source>
        <translation>escribe las palabras clave de los FILE (el objetivo,
contados juntos) frente a la referencia: las palabras
mucho más frecuentes en el objetivo por
log-verosimilitud, las más fuertes primero, con sus
frecuencias por millón de palabras y Log Ratio</translation>
    </message>
    <message>
        <source>a text of the reference (several combine). With --by-text
or --keywords a FILE or REF that is a partial count stands
for its texts; it must have -p&apos;s length and word forms</source>
        <translation>un texto de la referencia (varios se combinan). Con
--by-text o --keywords, un FILE o REF que es un recuento
parcial representa sus textos; debe tener la longitud de
-p y las mismas formas de palabra</translation>
    </message>
    <message>
        <source>the keywords&apos; level: 0.05, 0.01, 0.001 (default), 0.0001</source>
        <translation>el nivel de las palabras clave: 0.05, 0.01, 0.001
(predeterminado), 0.0001</translation>
    </message>
    <message>
        <source>divide the level by the number of distinct words</source>
        <translation>divide el nivel por el número de palabras distintas</translation>
    </message>
    <message>
        <source>a keyword occurs N times or more (default 3) in the target,
a negative keyword in the reference</source>
        <translation>una palabra clave aparece N veces o más (predeterminado
3) en el objetivo, una palabra clave negativa en la
referencia</translation>
    </message>
    <message>
        <source>the keywords far less frequent in the target too, after
the others</source>
        <translation>también las palabras clave mucho menos frecuentes en el
objetivo, después de las demás</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <source>success</source>
        <translation>éxito</translation>
    </message>
    <message>
        <source>no text to count (with --context or --collocates: no occurrence of WORD;
with --keywords: no word in the target or the reference)</source>
        <translation>no hay texto que contar (con --context o --collocates: ninguna aparición
de WORD; con --keywords: ninguna palabra en el objetivo o la referencia)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>uso incorrecto</translation>
    </message>
    <message>
        <source>a file cannot be read or written (also standard output, and standard error
with --totals), a document cannot be read or a web page cannot be fetched</source>
        <translation>no se puede leer o escribir un archivo (también la salida estándar, y la
salida de error estándar con --totals), no se puede leer un documento o no
se puede descargar una página web</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the collation locale cannot be used (ICU rejects its name)</source>
        <translation>no se puede usar la configuración regional de intercalación (ICU rechaza
su nombre)</translation>
    </message>
    <message>
        <source>Usage: lexiquant-count [OPTION]... [FILE]...</source>
        <translation>Uso: lexiquant-count [OPCIÓN]... [FILE]...</translation>
    </message>
    <message>
        <source>Count the words of text files as Lexiquant&apos;s Count Words does: every distinct word
with its count and its share of all words, letter case ignored.
With no FILE, or when FILE is -, read standard input. Several files are counted
as one text, in the order given. A web page, a PDF, a Word, OpenDocument or EPUB
document or a Markdown file counts the text its reader sees (see --input-format);
a FILE that starts with http:// or https:// is fetched.</source>
        <translation>Cuenta las palabras de archivos de texto como lo hace Contar palabras de Lexiquant:
cada palabra distinta con su recuento y su proporción sobre el total de palabras,
sin distinguir mayúsculas y minúsculas.
Sin FILE, o cuando FILE es -, lee la entrada estándar. Varios archivos se cuentan
como un solo texto, en el orden dado. Una página web, un PDF, un documento de Word,
OpenDocument o EPUB o un archivo Markdown cuenta el texto que ve su lector (véase
--input-format); un FILE que empieza por http:// o https:// se descarga.</translation>
    </message>
    <message>
        <source>Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal
separator comes from LC_NUMERIC.</source>
        <translation>Las palabras se comparan según la intercalación de LC_COLLATE (o LC_ALL, LANG);
el separador decimal procede de LC_NUMERIC.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de salida:</translation>
    </message>
</context>
<context>
    <name>CsvFileDialog</name>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV file (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Archivo CSV (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Todos los archivos (%1)</translation>
    </message>
</context>
<context>
    <name>DispersionStrip</name>
    <message>
        <source>Dispersion</source>
        <translation>Dispersión</translation>
    </message>
    <message>
        <source>Where the occurrences stand in the text; Return shows the marked one in the list</source>
        <translation>Dónde están las apariciones en el texto; Intro muestra la marcada en la lista</translation>
    </message>
    <message>
        <source>Where the occurrences stand in the text, from its first row to its last; click to pick the nearest one</source>
        <translation>Dónde están las apariciones en el texto, de su primera fila a la última; haga clic para elegir la más cercana</translation>
    </message>
    <message>
        <source>Occurrence %1 of %2: row %3 of %4, column %5</source>
        <translation>Aparición %1 de %2: fila %3 de %4, columna %5</translation>
    </message>
</context>
<context>
    <name>DocumentErrors</name>
    <message>
        <source>The document %1</source>
        <extracomment>%1 is what is wrong, one of this context&apos;s texts that start with a verb: &quot;is damaged: word/document.xml is missing&quot;, &quot;cannot be read: ...&quot;</extracomment>
        <translation>El documento %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <extracomment>%1 is a document&apos;s name, %2 what is wrong with it: &quot;is protected by a password&quot;</extracomment>
        <translation>«%1» %2</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s document module</source>
        <translation>%1 no es el módulo de documentos de este programa</translation>
    </message>
    <message>
        <source>The document readers cannot be loaded (%1)</source>
        <translation>No se pueden cargar los lectores de documentos (%1)</translation>
    </message>
    <message>
        <source>is too large to be read in the memory there is</source>
        <translation>es demasiado grande para leerlo con la memoria disponible</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>is too large: its text would be more than %1 MiB, far more than a document of its size holds</source>
        <translation>es demasiado grande: su texto ocuparía más de %1 MiB, mucho más de lo que contiene un documento de su tamaño</translation>
    </message>
    <message>
        <source>is damaged: %1 is missing</source>
        <translation>está dañado: falta %1</translation>
    </message>
    <message>
        <source>is not a Word document: its main part %1 holds no Word text</source>
        <translation>no es un documento de Word: su parte principal %1 no contiene texto de Word</translation>
    </message>
    <message>
        <source>is damaged: %1 names no package document</source>
        <translation>está dañado: %1 no nombra ningún documento de paquete</translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s %1 is missing</source>
        <translation>está dañado: falta el %1 del libro</translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s spine names &quot;%1&quot;, which its manifest does not list</source>
        <translation>está dañado: el índice de lectura (spine) del libro nombra «%1», que su manifiesto no incluye</translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2)</source>
        <translation>No se puede iniciar el programa auxiliar %1 (%2)</translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2: %3)</source>
        <translation>No se puede iniciar el programa auxiliar %1 (%2: %3)</translation>
    </message>
    <message>
        <source>a file in memory for its input</source>
        <translation>un archivo en memoria para su entrada</translation>
    </message>
    <message>
        <source>its input</source>
        <translation>su entrada</translation>
    </message>
    <message>
        <source>a pipe for its output</source>
        <translation>una tubería para su salida</translation>
    </message>
    <message>
        <source>The output of a helper program cannot be read (%1)</source>
        <translation>No se puede leer la salida de un programa auxiliar (%1)</translation>
    </message>
    <message>
        <source>The character set %1 cannot be read: ICU has no converter %2</source>
        <translation>No se puede leer el juego de caracteres %1: ICU no tiene el convertidor %2</translation>
    </message>
    <message>
        <source>is written in the character set %1, which web browsers do not read</source>
        <translation>está escrito en el juego de caracteres %1, que los navegadores web no leen</translation>
    </message>
    <message>
        <source>is too large: its markup would take more than %1 MiB to read</source>
        <translation>es demasiado grande: su marcado ocuparía más de %1 MiB al leerlo</translation>
    </message>
    <message>
        <source>is too large: web pages of more than %1 MiB are not read</source>
        <translation>es demasiado grande: no se leen páginas web de más de %1 MiB</translation>
    </message>
    <message>
        <source>is nested too deeply: its elements lie at least %1 inside one another, which would take minutes to read</source>
        <translation>está anidado a demasiada profundidad: sus elementos están al menos %1 niveles unos dentro de otros, lo que tardaría minutos en leerse</translation>
    </message>
    <message>
        <source>is too complex: parsing its markup would take minutes</source>
        <translation>es demasiado complejo: analizar su marcado tardaría minutos</translation>
    </message>
    <message>
        <source>cannot be read: the Markdown parser ran out of memory</source>
        <translation>no se puede leer: el analizador de Markdown se quedó sin memoria</translation>
    </message>
    <message>
        <source>is too large: a Markdown document of 2 GiB or more cannot be read</source>
        <translation>es demasiado grande: no se puede leer un documento Markdown de 2 GiB o más</translation>
    </message>
    <message>
        <source>is too large: a PDF document of 2 GiB or more cannot be read</source>
        <translation>es demasiado grande: no se puede leer un documento PDF de 2 GiB o más</translation>
    </message>
    <message>
        <source>is not a readable PDF document</source>
        <translation>no es un documento PDF legible</translation>
    </message>
    <message>
        <source>is protected by a password</source>
        <translation>está protegido con contraseña</translation>
    </message>
    <message>
        <source>is too costly to read: its pages take more than %1 seconds</source>
        <translation>es demasiado costoso de leer: sus páginas tardan más de %1 segundos</translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1 (%2)</source>
        <translation>no se puede leer: el lector de PDF se detuvo con la señal %1 (%2)</translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1</source>
        <translation>no se puede leer: el lector de PDF se detuvo con la señal %1</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer (exit status %2)</source>
        <translation>El programa auxiliar %1 del lector de PDF terminó sin responder (estado de salida %2)</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer</source>
        <translation>El programa auxiliar %1 del lector de PDF terminó sin responder</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 answered out of order</source>
        <translation>El programa auxiliar %1 del lector de PDF respondió fuera de orden</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more memory than there is</source>
        <translation>es demasiado costoso de leer: sus páginas necesitan más memoria de la que hay</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 GiB of memory</source>
        <translation>es demasiado costoso de leer: sus páginas necesitan más de %1 GiB de memoria</translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 MiB of memory</source>
        <translation>es demasiado costoso de leer: sus páginas necesitan más de %1 MiB de memoria</translation>
    </message>
    <message>
        <source>is too large: the text of one of its pages would be more than 4 GiB</source>
        <translation>es demasiado grande: el texto de una de sus páginas ocuparía más de 4 GiB</translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper wrote what is not a record of its answer</source>
        <translation>El programa auxiliar del lector de PDF escribió algo que no es un registro de su respuesta</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>the page is larger than %1</source>
        <translation>la página ocupa más de %1</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <extracomment>%1 is the status code and the reason phrase as HTTP gives them: &quot;404 Not Found&quot;</extracomment>
        <translation>el servidor respondió %1</translation>
    </message>
    <message>
        <source>the server cannot be found</source>
        <translation>no se encuentra el servidor</translation>
    </message>
    <message>
        <source>the proxy server cannot be found</source>
        <translation>no se encuentra el servidor proxy</translation>
    </message>
    <message>
        <source>the connection was refused</source>
        <translation>se rechazó la conexión</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>no se puede acceder al servidor</translation>
    </message>
    <message>
        <source>no answer in %1 second</source>
        <translation>sin respuesta en %1 segundo</translation>
    </message>
    <message>
        <source>no answer in %1 seconds</source>
        <translation>sin respuesta en %1 segundos</translation>
    </message>
    <message>
        <source>the certificate is not trusted</source>
        <translation>el certificado no es de confianza</translation>
    </message>
    <message>
        <source>the trusted certificates cannot be read</source>
        <translation>no se pueden leer los certificados de confianza</translation>
    </message>
    <message>
        <source>no secure connection could be made</source>
        <translation>no se pudo establecer una conexión segura</translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation>la dirección no es válida</translation>
    </message>
    <message>
        <source>only http and https addresses can be opened</source>
        <translation>solo se pueden abrir direcciones http y https</translation>
    </message>
    <message>
        <source>the server closed the connection without an answer</source>
        <translation>el servidor cerró la conexión sin responder</translation>
    </message>
    <message>
        <source>the connection was broken off</source>
        <translation>la conexión se interrumpió</translation>
    </message>
    <message>
        <source>the page arrived incomplete</source>
        <translation>la página llegó incompleta</translation>
    </message>
    <message>
        <source>the page&apos;s compression is damaged</source>
        <translation>la compresión de la página está dañada</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not HTTP</source>
        <translation>la respuesta del servidor no es HTTP</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>demasiadas redirecciones</translation>
    </message>
    <message>
        <source>the web library cannot be started</source>
        <translation>no se puede iniciar la biblioteca web</translation>
    </message>
    <message>
        <source>this system&apos;s libcurl lacks what the fetch needs</source>
        <translation>la libcurl de este sistema carece de lo que necesita la descarga</translation>
    </message>
    <message>
        <source>it leads to an address that is not a web page</source>
        <translation>lleva a una dirección que no es una página web</translation>
    </message>
    <message>
        <source>a secure page may not lead to an insecure one</source>
        <translation>una página segura no puede llevar a una que no lo es</translation>
    </message>
    <message>
        <source>is damaged: %1 is nested more than %2 elements deep</source>
        <translation>está dañado: %1 anida elementos a más de %2 niveles de profundidad</translation>
    </message>
    <message>
        <source>is damaged: %1 declares XML entities, which this program does not read</source>
        <translation>está dañado: %1 declara entidades XML, que este programa no lee</translation>
    </message>
    <message>
        <source>is damaged: %1 is not well-formed XML (line %2: %3)</source>
        <translation>está dañado: %1 no es XML bien formado (línea %2: %3)</translation>
    </message>
    <message>
        <source>is encrypted in a way this program cannot read</source>
        <translation>está cifrado de una forma que este programa no puede leer</translation>
    </message>
    <message>
        <source>is damaged: %1 is compressed in a way this program cannot read</source>
        <translation>está dañado: %1 está comprimido de una forma que este programa no puede leer</translation>
    </message>
    <message>
        <source>is damaged: %1 cannot be unpacked (%2)</source>
        <translation>está dañado: no se puede descomprimir %1 (%2)</translation>
    </message>
    <message>
        <source>is not a readable zip archive</source>
        <translation>no es un archivo zip legible</translation>
    </message>
    <message>
        <source>is too large: its parts would unpack to more than %1 MiB, far more than a document of its size holds</source>
        <translation>es demasiado grande: sus partes ocuparían al descomprimirse más de %1 MiB, mucho más de lo que contiene un documento de su tamaño</translation>
    </message>
    <message>
        <source>is damaged: %1 unpacks to more than its declared size</source>
        <translation>está dañado: %1 ocupa al descomprimirse más que su tamaño declarado</translation>
    </message>
    <message>
        <source>is too large: its %1 is %2 MiB</source>
        <translation>es demasiado grande: su %1 ocupa %2 MiB</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot hold a document&apos;s text in memory. %1</source>
        <translation>No se puede mantener en memoria el texto de un documento. %1</translation>
    </message>
</context>
<context>
    <name>FormErrors</name>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. Line %2: %3</source>
        <translation>No se puede leer la lista de lemas «%1». Línea %2: %3</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>no &quot;-&gt;&quot;.</source>
        <translation>falta «-&gt;».</translation>
    </message>
    <message>
        <source>more than one &quot;-&gt;&quot;.</source>
        <translation>hay más de un «-&gt;».</translation>
    </message>
    <message>
        <source>no headword.</source>
        <translation>falta la palabra principal.</translation>
    </message>
    <message>
        <source>more than one headword.</source>
        <translation>hay más de una palabra principal.</translation>
    </message>
    <message>
        <source>a form has a blank inside (forms are separated by commas).</source>
        <translation>una forma tiene un espacio dentro (las formas se separan con comas).</translation>
    </message>
    <message>
        <source>no forms.</source>
        <translation>faltan las formas.</translation>
    </message>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. It is larger than %2.</source>
        <translation>No se puede leer la lista de lemas «%1». Ocupa más de %2.</translation>
    </message>
    <message>
        <source>Cannot find the stem of a word (%1: %2)</source>
        <translation>No se puede hallar la raíz de una palabra (%1: %2)</translation>
    </message>
    <message>
        <source>There is no stemmer for the language &quot;%1&quot;</source>
        <translation>No hay algoritmo de raíces para el idioma «%1»</translation>
    </message>
    <message>
        <source>No stop list for the language &quot;%1&quot;</source>
        <translation>No hay lista de palabras vacías para el idioma «%1»</translation>
    </message>
</context>
<context>
    <name>KeywordChart</name>
    <message>
        <source>No key phrases</source>
        <translation>Ninguna frase clave</translation>
    </message>
    <message>
        <source>No keywords</source>
        <translation>Ninguna palabra clave</translation>
    </message>
    <message>
        <source>1 positive key phrase</source>
        <translation>1 frase clave positiva</translation>
    </message>
    <message>
        <source>%1 positive key phrases</source>
        <translation>%1 frases clave positivas</translation>
    </message>
    <message>
        <source>1 negative key phrase</source>
        <translation>1 frase clave negativa</translation>
    </message>
    <message>
        <source>%1 negative key phrases</source>
        <translation>%1 frases clave negativas</translation>
    </message>
    <message>
        <source>1 positive keyword</source>
        <translation>1 palabra clave positiva</translation>
    </message>
    <message>
        <source>%1 positive keywords</source>
        <translation>%1 palabras clave positivas</translation>
    </message>
    <message>
        <source>1 negative keyword</source>
        <translation>1 palabra clave negativa</translation>
    </message>
    <message>
        <source>%1 negative keywords</source>
        <translation>%1 palabras clave negativas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The positive and the negative keywords of the picture: &quot;20 positive keywords, 3 negative keywords&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The strongest key phrases by Log Ratio: %1</source>
        <translation>Las frases clave más fuertes según Log Ratio: %1</translation>
    </message>
    <message>
        <source>The strongest keywords by Log Ratio: %1</source>
        <translation>Las palabras clave más fuertes según Log Ratio: %1</translation>
    </message>
    <message>
        <source>Keyword bars</source>
        <translation>Barras de palabras clave</translation>
    </message>
    <message>
        <source>The strongest positive and negative keywords by Log Ratio; Return picks a bar&apos;s row in the table</source>
        <translation>Las palabras clave positivas y negativas más fuertes según Log Ratio; Intro selecciona la fila de una barra en la tabla</translation>
    </message>
    <message>
        <source>%1: Log Ratio %2, a negative keyword</source>
        <translation>%1: Log Ratio %2, una palabra clave negativa</translation>
    </message>
    <message>
        <source>%1: Log Ratio %2, a positive keyword</source>
        <translation>%1: Log Ratio %2, una palabra clave positiva</translation>
    </message>
    <message>
        <source>more frequent in the target</source>
        <translation>más frecuentes en el objetivo</translation>
    </message>
    <message>
        <source>less frequent in the target</source>
        <translation>menos frecuentes en el objetivo</translation>
    </message>
</context>
<context>
    <name>KeywordModel</name>
    <message>
        <source>Negative keyword: less frequent in the target</source>
        <translation>Palabra clave negativa: menos frecuente en el objetivo</translation>
    </message>
    <message>
        <source>Positive keyword: more frequent in the target</source>
        <translation>Palabra clave positiva: más frecuente en el objetivo</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Per million</source>
        <translation>Por millón</translation>
    </message>
    <message>
        <source>Reference count</source>
        <translation>Recuento de referencia</translation>
    </message>
    <message>
        <source>Reference per million</source>
        <translation>Referencia por millón</translation>
    </message>
    <message>
        <source>Log-likelihood</source>
        <translation>Log-verosimilitud</translation>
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
        <translation>Textos objetivo y de referencia</translation>
    </message>
    <message>
        <source>Check the texts of the target and of the reference (Space checks the current cell)</source>
        <translation>Marque los textos objetivo y los de referencia (Espacio marca la celda actual)</translation>
    </message>
    <message>
        <source>&amp;Add Counts File ...</source>
        <translation>Añadir archivo de &amp;recuentos ...</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Find the keywords of the target against the reference.</source>
        <translation>Busque las palabras clave del objetivo frente a la referencia.</translation>
    </message>
    <message>
        <source>Show in conte&amp;xt</source>
        <translation>Mostrar en con&amp;texto</translation>
    </message>
    <message>
        <source>&amp;Save as CSV ...</source>
        <translation>&amp;Guardar como CSV ...</translation>
    </message>
    <message>
        <source>Save &amp;picture ...</source>
        <translation>Guardar &amp;imagen ...</translation>
    </message>
    <message>
        <source>Significance levels</source>
        <translation>Niveles de significación</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <extracomment>A significance level: &quot;p &lt; 0.05&quot;</extracomment>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>Bonferroni&apos;s &amp;correction</source>
        <translation>&amp;Corrección de Bonferroni</translation>
    </message>
    <message>
        <source>&amp;Negative keywords too</source>
        <translation>Palabras clave &amp;negativas también</translation>
    </message>
    <message>
        <source>&amp;Find Keywords</source>
        <translation>&amp;Buscar palabras clave</translation>
    </message>
    <message>
        <source>Si&amp;gnificance:</source>
        <translation>Signi&amp;ficación:</translation>
    </message>
    <message>
        <source>&amp;Minimum count:</source>
        <translation>Recuento &amp;mínimo:</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;, &quot;es&quot;, &quot;ru&quot;): the menus that list languages name them in it.</extracomment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>LongOperation</name>
    <message>
        <source>Another command is still at work</source>
        <translation>Otra orden sigue en curso</translation>
    </message>
</context>
<context>
    <name>NetworkPicture</name>
    <message>
        <source>Nearer the node: the stronger collocates. Larger dots: words more frequent in the text.
On its left: those seen more often before it than after it; on its right: the others.</source>
        <translation>Más cerca del nodo: los colocados más fuertes. Puntos más grandes: palabras más frecuentes en el texto.
A su izquierda: los que aparecen más a menudo antes que después de él; a su derecha: los demás.</translation>
    </message>
</context>
<context>
    <name>PartialCountErrors</name>
    <message>
        <source>it counts %1, not %2</source>
        <translation>cuenta %1, no %2</translation>
    </message>
    <message>
        <source>it counts words %1, but the options count them %2</source>
        <translation>cuenta las palabras %1, pero las opciones las cuentan %2</translation>
    </message>
    <message>
        <source>Cannot merge %1: the counts add up to more than %2</source>
        <translation>No se pueden combinar %1: los recuentos suman más de %2</translation>
    </message>
    <message>
        <source>it counts words %1: the lemma list must be given again with --lemmas</source>
        <translation>cuenta las palabras %1: hay que volver a indicar la lista de lemas con --lemmas</translation>
    </message>
    <message>
        <source>it counts words %1, but &quot;%2&quot; counts them %3</source>
        <translation>cuenta las palabras %1, pero «%2» las cuenta %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands twice</source>
        <translation>«%1» aparece dos veces</translation>
    </message>
    <message>
        <source>no stems in &apos;%1&apos;</source>
        <translation>no hay raíces en «%1»</translation>
    </message>
    <message>
        <source>the lemma list&apos;s hash is not hexadecimal digits</source>
        <translation>el hash de la lista de lemas no está formado por dígitos hexadecimales</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no choice of word forms</source>
        <translation>«%1» no es una opción de formas de palabra</translation>
    </message>
    <message>
        <source>no choice of word forms</source>
        <translation>ninguna opción de formas de palabra</translation>
    </message>
    <message>
        <source>as written</source>
        <extracomment>how a partial count counts its words: &quot;it counts words as written&quot;, &quot;... with stem=english&quot;</extracomment>
        <translation>tal como se escriben</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>a line is too long</source>
        <translation>una línea es demasiado larga</translation>
    </message>
    <message>
        <source>the last line has no line feed</source>
        <translation>la última línea no tiene salto de línea</translation>
    </message>
    <message>
        <source>Cannot merge &quot;%1&quot;. Line %2: %3</source>
        <translation>No se puede combinar «%1». Línea %2: %3</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;. Line %2: %3</source>
        <translation>No se puede comparar «%1». Línea %2: %3</translation>
    </message>
    <message>
        <source>Cannot %1 &quot;%2&quot;. Line %3: %4</source>
        <translation>No se puede usar «%2» (%1). Línea %3: %4</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>el archivo termina demasiado pronto</translation>
    </message>
    <message>
        <source>&apos;%1 ...&apos; expected</source>
        <translation>se esperaba «%1 ...»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>entries of a text without words</source>
        <translation>entradas de un texto sin palabras</translation>
    </message>
    <message>
        <source>a count of 1 or more, a tab and an entry expected</source>
        <translation>se esperaba un recuento de 1 o más, un tabulador y una entrada</translation>
    </message>
    <message>
        <source>the entry is not one word</source>
        <translation>la entrada no es una sola palabra</translation>
    </message>
    <message>
        <source>the entry is not %1 words joined by blanks</source>
        <translation>la entrada no son %1 palabras unidas por espacios</translation>
    </message>
    <message>
        <source>the entry stands twice</source>
        <translation>la entrada aparece dos veces</translation>
    </message>
    <message>
        <source>the counts add up to more than the total</source>
        <translation>los recuentos suman más que el total</translation>
    </message>
    <message>
        <source>&apos;end&apos; expected after the entries</source>
        <translation>se esperaba «end» después de las entradas</translation>
    </message>
    <message>
        <source>lines follow &apos;end&apos;</source>
        <translation>hay líneas después de «end»</translation>
    </message>
    <message>
        <source>the counts do not add up to the total</source>
        <translation>los recuentos no suman el total</translation>
    </message>
    <message>
        <source>not a partial count of lexiquant-count (&apos;%1&apos; expected)</source>
        <translation>no es un recuento parcial de lexiquant-count (se esperaba «%1»)</translation>
    </message>
    <message>
        <source>the length is not 1 to %1</source>
        <translation>la longitud no está entre 1 y %1</translation>
    </message>
    <message>
        <source>&apos;text yes&apos; or &apos;text no&apos; expected</source>
        <translation>se esperaba «text yes» o «text no»</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>what a partial count counts: &quot;it counts words, not phrases of 2 words&quot;</extracomment>
        <translation>palabras</translation>
    </message>
    <message>
        <source>phrases of %1 words</source>
        <translation>frases de %1 palabras</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>PNG image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>Imagen SVG</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
</context>
<context>
    <name>PrintErrors</name>
    <message>
        <source>No result to print!</source>
        <translation>¡No hay resultados que imprimir!</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impresión en curso</translation>
    </message>
    <message>
        <source>Operation not supported on selected printer</source>
        <translation>Operación no admitida en la impresora seleccionada</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora seleccionada no es válida</translation>
    </message>
</context>
<context>
    <name>ResultsListView</name>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>The words or phrases counted, with their counts and percentages. Ctrl+1, Ctrl+2 and Ctrl+3 sort by the first, second and third column, as a click on its heading does; F2 edits the selected word; the menu key opens its menu</source>
        <translation>Las palabras o frases contadas, con sus recuentos y porcentajes. Ctrl+1, Ctrl+2 y Ctrl+3 ordenan por la primera, segunda y tercera columna, como un clic en su encabezado; F2 edita la palabra seleccionada; la tecla de menú abre su menú</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Frases</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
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
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Lexiquant, its version and its maker</source>
        <translation>Lexiquant, su versión y su autor</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation>Abre la página web del autor en el navegador</translation>
    </message>
    <message>
        <source>Check the website for updates and additional information.</source>
        <translation>Consulte el sitio web para obtener actualizaciones e información adicional.</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address.</extracomment>
        <translation>Correo electrónico: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Lexiquant icon</source>
        <translation>Icono de Lexiquant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TAdvMemo</name>
    <message>
        <source>Text Files (%1)</source>
        <translation>Archivos de texto (%1)</translation>
    </message>
    <message>
        <source>Text file logs (%1)</source>
        <translation>Registros de texto (%1)</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>Documentos (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy	Ctrl-C</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Copiar	Ctrl-C</translation>
    </message>
    <message>
        <source>Cut	Ctrl-X</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Cortar	Ctrl-X</translation>
    </message>
    <message>
        <source>Paste	Ctrl-V</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Pegar	Ctrl-V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All	Ctrl-A</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation>Seleccionar todo	Ctrl-A</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the editor that has no name of its own.</extracomment>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Opens a text file or a document in the Words tab</source>
        <translation>Abre un archivo de texto o un documento en la pestaña Palabras</translation>
    </message>
    <message>
        <source>Saves the Results tab&apos;s table as a CSV file</source>
        <translation>Guarda la tabla de la pestaña Resultados como archivo CSV</translation>
    </message>
    <message>
        <source>Pastes the clipboard&apos;s text into the Words tab</source>
        <translation>Pega el texto del portapapeles en la pestaña Palabras</translation>
    </message>
    <message>
        <source>Opens the list of words that Count Words leaves out</source>
        <translation>Abre la lista de palabras que Contar palabras omite</translation>
    </message>
    <message>
        <source>Counts the words of the Words tab and lists them in the Results tab</source>
        <translation>Cuenta las palabras de la pestaña Palabras y las lista en la pestaña Resultados</translation>
    </message>
    <message>
        <source>Prints the Results tab&apos;s table</source>
        <translation>Imprime la tabla de la pestaña Resultados</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and maker</source>
        <translation>Muestra la versión y el autor del programa</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Address ...</source>
        <translation>Abrir dirección ...</translation>
    </message>
    <message>
        <source>Compare Texts ...</source>
        <translation>Comparar textos ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Eliminar línea</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Phrases of %1 Words</source>
        <translation>Frases de %1 palabras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menus; Left and Right move from one to the next</source>
        <translation>F10 o Alt abre los menús; Izquierda y Derecha pasan de uno a otro</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>Word Filter</source>
        <translation>Filtro de palabras</translation>
    </message>
    <message>
        <source>Count Words</source>
        <translation>Contar palabras</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Total Word Count: </source>
        <translation>Total de palabras: </translation>
    </message>
    <message>
        <source>Total Unique Words: </source>
        <translation>Total de palabras distintas: </translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation>Abre la página web del autor en el navegador</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>How much of the file is read or of the text counted; Escape cancels</source>
        <translation>Cuánto del archivo se ha leído o del texto se ha contado; Escape cancela</translation>
    </message>
    <message>
        <source>Open Address</source>
        <translation>Abrir dirección</translation>
    </message>
    <message>
        <source>Web address (http:// or https://):</source>
        <translation>Dirección web (http:// o https://):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address: it must start with http:// or https://</source>
        <translation>«%1» no es una dirección web: debe empezar por http:// o https://</translation>
    </message>
    <message>
        <source>Text File (CSV) (%1)</source>
        <extracomment>The file type of Save results; %1 is the file name pattern.</extracomment>
        <translation>Archivo de texto (CSV) (%1)</translation>
    </message>
    <message>
        <source>Add to filter list</source>
        <translation>Añadir a la lista de filtro</translation>
    </message>
    <message>
        <source>Show in context</source>
        <translation>Mostrar en contexto</translation>
    </message>
    <message>
        <source>Total Phrase Count: %1</source>
        <translation>Total de frases: %1</translation>
    </message>
    <message>
        <source>Total Word Count: %1</source>
        <translation>Total de palabras: %1</translation>
    </message>
    <message>
        <source>Total Unique Phrases: %1</source>
        <translation>Total de frases distintas: %1</translation>
    </message>
    <message>
        <source>Total Unique Words: %1</source>
        <translation>Total de palabras distintas: %1</translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Archivos de texto (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>Lemma List</source>
        <translation>Lista de lemas</translation>
    </message>
</context>
<context>
    <name>TextErrors</name>
    <message>
        <source>A line of the text is too long for the editor (2 GB or more).</source>
        <translation>Una línea del texto es demasiado larga para el editor (2 GB o más).</translation>
    </message>
    <message>
        <source>An edit of 2 GB or more at once is too large for the editor.</source>
        <translation>Una edición de 2 GB o más de una vez es demasiado grande para el editor.</translation>
    </message>
</context>
<context>
    <name>TextListModel</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Frases</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
</context>
<context>
    <name>TextsPane</name>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>&amp;Add Files ...</source>
        <translation>&amp;Añadir archivos ...</translation>
    </message>
    <message>
        <source>Add F&amp;older ...</source>
        <translation>Añadir &amp;carpeta ...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>C&amp;omparar</translation>
    </message>
    <message>
        <source>Compare the texts to see each word&apos;s count in each.</source>
        <translation>Compare los textos para ver el recuento de cada palabra en cada uno.</translation>
    </message>
    <message>
        <source>Words by text</source>
        <translation>Palabras por texto</translation>
    </message>
    <message>
        <source>Show in conte&amp;xt</source>
        <translation>Mostrar en con&amp;texto</translation>
    </message>
    <message>
        <source>&amp;Save as CSV ...</source>
        <translation>&amp;Guardar como CSV ...</translation>
    </message>
</context>
<context>
    <name>TfrmFilter</name>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura en el flujo</translation>
    </message>
    <message>
        <source>Text File (%1)</source>
        <extracomment>%1 is the file name pattern.</extracomment>
        <translation>Archivo de texto (%1)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>The words that Count Words leaves out, one a line</source>
        <translation>Las palabras que Contar palabras omite, una por línea</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Guardar como ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>F10 opens the menus; Left and Right move from one to the next</source>
        <translation>F10 abre los menús; Izquierda y Derecha pasan de uno a otro</translation>
    </message>
    <message>
        <source>Load stop list</source>
        <translation>Cargar lista de palabras vacías</translation>
    </message>
    <message>
        <source>Filter words from the results display</source>
        <translation>Filtrar palabras de los resultados mostrados</translation>
    </message>
    <message>
        <source>Filter list</source>
        <translation>Lista de filtro</translation>
    </message>
    <message>
        <source>One word a line; Tab moves to OK, F10 opens the menus</source>
        <translation>Una palabra por línea; Tab pasa a Aceptar, F10 abre los menús</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>El texto supera la capacidad del campo de texto</translation>
    </message>
</context>
<context>
    <name>WordFormsMenu</name>
    <message>
        <source>Word &amp;Forms</source>
        <translation>&amp;Formas de palabra</translation>
    </message>
    <message>
        <source>&amp;As written</source>
        <translation>&amp;Tal como se escriben</translation>
    </message>
    <message>
        <source>&amp;Keep Apostrophes and Hyphens</source>
        <translation>&amp;Conservar apóstrofos y guiones</translation>
    </message>
    <message>
        <source>&amp;Stems</source>
        <translation>&amp;Raíces</translation>
    </message>
    <message>
        <source>&amp;Lemma List ...</source>
        <translation>Lista de &amp;lemas ...</translation>
    </message>
    <message>
        <source>Leave Out &amp;Numbers</source>
        <translation>Omitir &amp;números</translation>
    </message>
    <message>
        <source>&amp;Match Case</source>
        <translation>Distinguir &amp;mayúsculas</translation>
    </message>
    <message>
        <source>Filter Phrases at Their &amp;Edges</source>
        <translation>Filtrar frases por sus &amp;extremos</translation>
    </message>
</context>
</TS>
