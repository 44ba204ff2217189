<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error stopped the command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;lexiquant --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: lexiquant [OPTION]... [FILE]...
</source>
        <extracomment>&quot;lexiquant&quot; is the program&apos;s name and stays; OPTION and FILE may be translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure word density: bring text into the editor, press Count Words, and see every
distinct word with its count and its share of all words.
The FILEs are loaded into the editor one after the other, as dropping them on it
would: the last one stays; a FILE that cannot be read is named in an error box and
ends the loading.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit
  --             end the options: every argument after it is a FILE
</source>
        <extracomment>The option names stay; each description starts in one column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:
  0  the window was closed
  2  bad usage
  3  the help or the version cannot be written
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvFileDialog</name>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongOperation</name>
    <message>
        <source>Another command is still at work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsListView</name>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words or phrases counted, with their counts and percentages. Ctrl+1, Ctrl+2 and Ctrl+3 sort by the first, second and third column, as a click on its heading does; F2 edits the selected word; the menu key opens its menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lexiquant, its version and its maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the website for updates and additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lexiquant icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAdvMemo</name>
    <message>
        <source>Text Files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file logs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy	Ctrl-C</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut	Ctrl-X</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste	Ctrl-V</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All	Ctrl-A</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the editor that has no name of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Opens a text file or a document in the Words tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the Results tab&apos;s table as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastes the clipboard&apos;s text into the Words tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the list of words that Count Words leaves out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts the words of the Words tab and lists them in the Results tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the Results tab&apos;s table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Address ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Texts ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrases of %1 Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10 or Alt opens the menus; Left and Right move from one to the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Word Count: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Unique Words: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of the file is read or of the text counted; Escape cancels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web address (http:// or https://):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address: it must start with http:// or https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (CSV) (%1)</source>
        <extracomment>The file type of Save results; %1 is the file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to filter list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Phrase Count: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Word Count: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Unique Phrases: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Unique Words: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lemma List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmFilter</name>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (%1)</source>
        <extracomment>%1 is the file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words that Count Words leaves out, one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10 opens the menus; Left and Right move from one to the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load stop list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter words from the results display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One word a line; Tab moves to OK, F10 opens the menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordFormsMenu</name>
    <message>
        <source>Word &amp;Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;As written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Apostrophes and Hyphens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lemma List ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Out &amp;Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Match Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Phrases at Their &amp;Edges</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
