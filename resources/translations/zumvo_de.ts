<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name></name>
    <message id="0">
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message id="101">
        <source>&amp;About Zumvo...</source>
        <translation>Ü&amp;ber Zumvo ...</translation>
    </message>
    <message id="110">
        <source>Text Files (*.txt)|*.txt|Comma delimited Files (*.csv)|*.csv||</source>
        <translation>Textdateien (*.txt)|*.txt|Kommagetrennte Dateien (*.csv)|*.csv||</translation>
    </message>
    <message id="112">
        <source>Dadarav =</source>
        <translation>Dadarav =</translation>
    </message>
    <message id="113">
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message id="114">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="115">
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="116">
        <source>Error message - </source>
        <translation>Fehlermeldung - </translation>
    </message>
    <message id="117">
        <source>Html Files (*.htm;*.html)|*.htm;*.html|All Files|*.*||</source>
        <translation>HTML-Dateien (*.htm;*.html)|*.htm;*.html|Alle Dateien|*.*||</translation>
    </message>
    <message id="118">
        <source>File Details - </source>
        <translation>Dateidetails - </translation>
    </message>
    <message id="139">
        <source>Select the file you want to analyze</source>
        <translation>Wählen Sie die Datei, die Sie analysieren möchten</translation>
    </message>
    <message id="140">
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="141">
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message id="142">
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message id="143">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="144">
        <source>Link Text</source>
        <translation>Linktext</translation>
    </message>
    <message id="145">
        <source>Header</source>
        <translation>Überschrift</translation>
    </message>
    <message id="146">
        <source>Dadarav</source>
        <translation>Dadarav</translation>
    </message>
    <message id="147">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="148">
        <source>Body</source>
        <translation>Body</translation>
    </message>
    <message id="149">
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message id="150">
        <source>Alternate</source>
        <translation>Alt-Text</translation>
    </message>
    <message id="151">
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message id="152">
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message id="153">
        <source>Comparison results</source>
        <translation>Vergleichsergebnisse</translation>
    </message>
    <message id="154">
        <source>Compare - </source>
        <translation>Vergleich - </translation>
    </message>
    <message id="155">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="156">
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message id="157">
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message id="158">
        <source>$$ total characters count $$</source>
        <translation>$$ Gesamtzahl der Zeichen $$</translation>
    </message>
    <message id="159">
        <source>$$ total words count $$</source>
        <translation>$$ Gesamtzahl der Wörter $$</translation>
    </message>
    <message id="160">
        <source>Statistic results</source>
        <translation>Statistikergebnisse</translation>
    </message>
    <message id="170">
        <source>Programs|*|All Files|*||</source>
        <translation>Programme|*|Alle Dateien|*||</translation>
    </message>
    <message id="171">
        <source>This file does not have a program associated with it for performing this action.
Please set a default application for this kind of file in the desktop&apos;s settings,
or define a program to run on the Options page.</source>
        <translation>Diese Datei ist keinem Programm zugeordnet, das diese Aktion ausführen kann.
Bitte legen Sie in den Einstellungen der Arbeitsumgebung ein Standardprogramm für diesen Dateityp fest
oder geben Sie auf der Seite „Optionen“ ein Programm an.</translation>
    </message>
    <message id="172">
        <source>Error executing the program:

%1</source>
        <translation>Fehler beim Ausführen des Programms:

%1</translation>
    </message>
    <message id="1001">
        <source>List of words found and their statistic</source>
        <translation>Liste der gefundenen Wörter und ihre Statistik</translation>
    </message>
    <message id="1004">
        <source>Enable the print preview before to print a report</source>
        <translation>Druckvorschau vor dem Drucken eines Berichts anzeigen</translation>
    </message>
    <message id="1005">
        <source>Words inside a meta description</source>
        <translation>Wörter in der Meta-Beschreibung</translation>
    </message>
    <message id="1006">
        <source>Words inside comments</source>
        <translation>Wörter in Kommentaren</translation>
    </message>
    <message id="1007">
        <source>Words inside title tags</source>
        <translation>Wörter in Title-Tags</translation>
    </message>
    <message id="1008">
        <source>Words defined as meta keywords</source>
        <translation>Wörter, die als Meta-Keywords angegeben sind</translation>
    </message>
    <message id="1009">
        <source>Words inside alternate text for images</source>
        <translation>Wörter im Alternativtext von Bildern</translation>
    </message>
    <message id="1010">
        <source>Words inside custom defined tags</source>
        <translation>Wörter in selbst definierten Tags</translation>
    </message>
    <message id="1011">
        <source>Define here the start string</source>
        <translation>Hier die Anfangszeichenfolge festlegen</translation>
    </message>
    <message id="1012">
        <source>Define here the end string</source>
        <translation>Hier die Endzeichenfolge festlegen</translation>
    </message>
    <message id="1013">
        <source>Words in the body text</source>
        <translation>Wörter im Fließtext</translation>
    </message>
    <message id="1016">
        <source>The minimum word length</source>
        <translation>Die minimale Wortlänge</translation>
    </message>
    <message id="1017">
        <source>Click on these arrows to change the numeric value</source>
        <translation>Klicken Sie auf diese Pfeile, um den Zahlenwert zu ändern</translation>
    </message>
    <message id="1019">
        <source>For each file the keyword(s) count is shown - Double click to display statistic details.</source>
        <translation>Für jede Datei wird die Anzahl der Schlüsselwörter angezeigt – Doppelklick zeigt die Statistikdetails.</translation>
    </message>
    <message id="1020">
        <source>Select one or more files you want to compare</source>
        <translation>Wählen Sie eine oder mehrere Dateien zum Vergleichen aus</translation>
    </message>
    <message id="1021">
        <source>Recalculate the statistic</source>
        <translation>Statistik neu berechnen</translation>
    </message>
    <message id="1023">
        <source>Makes analysis case insensitive</source>
        <translation>Analyse ohne Unterscheidung von Groß- und Kleinschreibung</translation>
    </message>
    <message id="1026">
        <source>Shows the character count near each word count</source>
        <translation>Zeigt die Zeichenzahl neben jeder Wortzahl an</translation>
    </message>
    <message id="1027">
        <source>Add total words in each column - &apos;Statistic Tab&apos; only</source>
        <translation>Summe der Wörter in jeder Spalte – nur Seite „Statistik“</translation>
    </message>
    <message id="1028">
        <source>Add total character in each column - &apos;Statistic Tab&apos; only</source>
        <translation>Summe der Zeichen in jeder Spalte – nur Seite „Statistik“</translation>
    </message>
    <message id="1030">
        <source>Remove the selected files from the list</source>
        <translation>Die ausgewählten Dateien aus der Liste entfernen</translation>
    </message>
    <message id="1031">
        <source>Check to see if Meta Dadaravs are repeated</source>
        <translation>Prüfen, ob Meta-Dadaravs mehrfach vorkommen</translation>
    </message>
    <message id="1032">
        <source>Words inside header text</source>
        <translation>Wörter in Überschriften</translation>
    </message>
    <message id="1034">
        <source>Enable these little help messages</source>
        <translation>Diese kleinen Hilfetexte anzeigen</translation>
    </message>
    <message id="1035">
        <source>Two words joined by a hyphen symbol will be considered one word</source>
        <translation>Zwei durch einen Bindestrich verbundene Wörter gelten als ein Wort</translation>
    </message>
    <message id="1036">
        <source>Find next keyword - to enable, check &apos;Dadaravs&apos; in the &apos;Options Tab&apos;</source>
        <translation>Nächstes Schlüsselwort suchen – dazu „Dadaravs“ auf der Seite „Analyseoptionen“ ankreuzen</translation>
    </message>
    <message id="1037">
        <source>Find previous keyword - to enable, check &apos;Dadaravs&apos; in the &apos;Options Tab&apos;</source>
        <translation>Vorheriges Schlüsselwort suchen – dazu „Dadaravs“ auf der Seite „Analyseoptionen“ ankreuzen</translation>
    </message>
    <message id="1039">
        <source>Ignore numbers (eg: 45, 45.23,45.23E4)</source>
        <translation>Zahlen ignorieren (z. B. 45, 45.23,45.23E4)</translation>
    </message>
    <message id="1040">
        <source>Ignore words with numbers (eg: cnt1, az31b)</source>
        <translation>Wörter mit Ziffern ignorieren (z. B. cnt1, az31b)</translation>
    </message>
    <message id="1042">
        <source>Disable the sort option for all columns</source>
        <translation>Sortieren für alle Spalten abschalten</translation>
    </message>
    <message id="1045">
        <source>Words inside href= tags</source>
        <translation>Wörter in href=-Angaben</translation>
    </message>
    <message id="1046">
        <source>Two words joined by an underscore symbol will be considered one word</source>
        <translation>Zwei durch einen Unterstrich verbundene Wörter gelten als ein Wort</translation>
    </message>
    <message id="1047">
        <source>Two words joined by a slash symbol will be considered one word</source>
        <translation>Zwei durch einen Schrägstrich verbundene Wörter gelten als ein Wort</translation>
    </message>
    <message id="1049">
        <source>Print report without grids (Press the menu button for grids)</source>
        <translation>Bericht ohne Gitterlinien drucken (mit Gitterlinien über die Menüschaltfläche)</translation>
    </message>
    <message id="1050">
        <source>Print report without grids (Press the menu button for grids)</source>
        <translation>Bericht ohne Gitterlinien drucken (mit Gitterlinien über die Menüschaltfläche)</translation>
    </message>
    <message id="1052">
        <source>Kill the last character of a word if this character is &apos;s&apos; or &apos;S&apos;</source>
        <translation>Den letzten Buchstaben eines Wortes entfernen, wenn er &apos;s&apos; oder &apos;S&apos; ist</translation>
    </message>
    <message id="1053">
        <source>Select from different search modes</source>
        <translation>Zwischen verschiedenen Suchmodi wählen</translation>
    </message>
    <message id="1054">
        <source>Document word count = %d</source>
        <translation>Wortzahl des Dokuments = %d</translation>
    </message>
    <message id="1055">
        <source>Document character count = %d</source>
        <translation>Zeichenzahl des Dokuments = %d</translation>
    </message>
    <message id="1056">
        <source>Title word count = %d</source>
        <translation>Wortzahl des Titels = %d</translation>
    </message>
    <message id="1057">
        <source>Title character count = %d</source>
        <translation>Zeichenzahl des Titels = %d</translation>
    </message>
    <message id="1058">
        <source>Meta Dadaravs word count = %d</source>
        <translation>Wortzahl der Meta-Dadaravs = %d</translation>
    </message>
    <message id="1059">
        <source>Meta Dadaravs characters count = %d</source>
        <translation>Zeichenzahl der Meta-Dadaravs = %d</translation>
    </message>
    <message id="1060">
        <source>Meta Description word count = %d</source>
        <translation>Wortzahl der Meta-Beschreibung = %d</translation>
    </message>
    <message id="1061">
        <source>Meta Description character count = %d</source>
        <translation>Zeichenzahl der Meta-Beschreibung = %d</translation>
    </message>
    <message id="1062">
        <source>The character counts shown takes into account all&#xd;
characters including punctuation and spaces.</source>
        <translation>Die angezeigten Zeichenzahlen berücksichtigen alle&#xd;
Zeichen einschließlich Satz- und Leerzeichen.</translation>
    </message>
    <message id="1063">
        <source>
The file &lt;%1&gt; no more exist.

It is automatically removed from the list.
</source>
        <translation>
Die Datei &lt;%1&gt; existiert nicht mehr.

Sie wird automatisch aus der Liste entfernt.
</translation>
    </message>
    <message id="1064">
        <source>
The selected file is already listed!
</source>
        <translation>
Die ausgewählte Datei ist bereits in der Liste!
</translation>
    </message>
    <message id="1066">
        <source>Please select an item</source>
        <translation>Bitte wählen Sie einen Eintrag aus</translation>
    </message>
    <message id="1067">
        <source>please only select one single item</source>
        <translation>Bitte wählen Sie nur einen einzigen Eintrag aus</translation>
    </message>
    <message id="1069">
        <source>The version of the language module does not match the version of this program.

The built-in English texts are used instead. The latest release with its language modules is available at https://www.brellix.example/zumvo</source>
        <translation>Die Version des Sprachmoduls passt nicht zur Version dieses Programms.

Stattdessen werden die eingebauten englischen Texte verwendet. Die neueste Version mit ihren Sprachmodulen gibt es unter https://www.brellix.example/zumvo</translation>
    </message>
    <message id="1072">
        <source>Show the word count only</source>
        <translation>Nur die Wortzahl anzeigen</translation>
    </message>
    <message id="1073">
        <source>Shows the word percent in the column category near each word count</source>
        <translation>Zeigt den Wortanteil in der Spaltenkategorie neben jeder Wortzahl an</translation>
    </message>
    <message id="1076">
        <source>Disable the autosize function</source>
        <translation>Automatische Spaltenbreite abschalten</translation>
    </message>
    <message id="1077">
        <source>Enable autosize based on header text</source>
        <translation>Spaltenbreite nach dem Spaltenkopf</translation>
    </message>
    <message id="1078">
        <source>Enable autosize based on list text</source>
        <translation>Spaltenbreite nach dem Listeninhalt</translation>
    </message>
    <message id="1079">
        <source>Enable autosize based both on header and list text</source>
        <translation>Spaltenbreite nach Spaltenkopf und Listeninhalt</translation>
    </message>
    <message id="1080">
        <source>Run this program on &quot;Open&quot; button press</source>
        <translation>Dieses Programm beim Klick auf „Öffnen“ ausführen</translation>
    </message>
    <message id="1081">
        <source>If checked you are allowed to change printer Font</source>
        <translation>Wenn angekreuzt, kann die Druckerschrift geändert werden</translation>
    </message>
    <message id="1082">
        <source>Run this program on &quot;Edit&quot; button press</source>
        <translation>Dieses Programm beim Klick auf „Bearbeiten“ ausführen</translation>
    </message>
    <message id="1083">
        <source>Words inside hypertext links</source>
        <translation>Wörter in Hyperlinks</translation>
    </message>
    <message id="1085">
        <source>Run this program on &quot;Edit as Text&quot; button press</source>
        <translation>Dieses Programm beim Klick auf „Quelltext“ ausführen</translation>
    </message>
    <message id="1087">
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message id="1089">
        <source>This is the folder where you have placed the html files</source>
        <translation>In diesem Ordner liegen Ihre HTML-Dateien</translation>
    </message>
    <message id="1093">
        <source>Draws a bar behind each percentage on the Statistics page, scaled to the most frequent word. Printed and saved reports are unchanged.</source>
        <translation>Zeichnet hinter jeden Prozentwert auf der Seite „Statistik“ einen Balken, gemessen am häufigsten Wort. Gedruckte und gespeicherte Berichte bleiben unverändert.</translation>
    </message>
    <message id="1094">
        <source>When a file you look at is saved, the Statistics and Phrases pages analyse it again and the Compare page marks its row until the next comparison</source>
        <translation>Wird eine angezeigte Datei gespeichert, analysieren die Seiten „Statistik“ und „Phrasen“ sie erneut, und die Seite „Vergleich“ markiert ihre Zeile bis zum nächsten Vergleich</translation>
    </message>
    <message id="5022">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="11000">
        <source>Display the popup menu</source>
        <translation>Das Menü anzeigen</translation>
    </message>
    <message id="11001">
        <source>Display the popup menu</source>
        <translation>Das Menü anzeigen</translation>
    </message>
    <message id="11002">
        <source>Browse folders to select the program to run</source>
        <translation>Ordner durchsuchen, um das auszuführende Programm zu wählen</translation>
    </message>
    <message id="11003">
        <source>Browse folders to select the program to run</source>
        <translation>Ordner durchsuchen, um das auszuführende Programm zu wählen</translation>
    </message>
    <message id="11004">
        <source>Browse folders to select the program to run</source>
        <translation>Ordner durchsuchen, um das auszuführende Programm zu wählen</translation>
    </message>
    <message id="11005">
        <source>Browse to select the project folder</source>
        <translation>Ordner durchsuchen, um den Projektordner zu wählen</translation>
    </message>
    <message id="11006">
        <source>Press to change Font Name and Size</source>
        <translation>Klicken, um Schriftart und -größe zu ändern</translation>
    </message>
    <message id="21001">
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message id="21002">
        <source>Total word count = </source>
        <translation>Wörter gesamt = </translation>
    </message>
    <message id="21003">
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message id="21004">
        <source>&amp;Select File ...</source>
        <translation>Datei &amp;wählen ...</translation>
    </message>
    <message id="21005">
        <source>&amp;Refresh</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message id="21006">
        <source>« Dadarav</source>
        <translation>« Dadarav</translation>
    </message>
    <message id="21007">
        <source>» Dadarav</source>
        <translation>» Dadarav</translation>
    </message>
    <message id="21008">
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message id="21009">
        <source>&amp;Open File</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message id="21010">
        <source>&amp;Edit File</source>
        <translation>Bea&amp;rbeiten</translation>
    </message>
    <message id="21011">
        <source>Edit as &amp;text</source>
        <translation>Quell&amp;text</translation>
    </message>
    <message id="21012">
        <source> - Not found!</source>
        <translation> - Nicht gefunden!</translation>
    </message>
    <message id="21013">
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message id="21014">
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message id="21015">
        <source>Analysis Options</source>
        <translation>Analyseoptionen</translation>
    </message>
    <message id="21016">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="21017">
        <source>Brellix Software</source>
        <translation>Brellix Software</translation>
    </message>
    <message id="21020">
        <source>Version :</source>
        <translation>Version:</translation>
    </message>
    <message id="21021">
        <source>If you have any problem or suggestion, please send an email to:</source>
        <translation>Bei Problemen oder Anregungen schreiben Sie uns bitte eine E-Mail an:</translation>
    </message>
    <message id="21022">
        <source>To stay in touch with our software, visit our WEB site:</source>
        <translation>Neuigkeiten zu unserer Software finden Sie auf unserer Website:</translation>
    </message>
    <message id="21023">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="21030">
        <source>The file %1 could not be written.

%2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.

%2</translation>
    </message>
    <message id="21031">
        <source>Zumvo Help</source>
        <translation>Zumvo-Hilfe</translation>
    </message>
    <message id="21032">
        <source>It is the document being analysed; a report is never written over it.</source>
        <translation>Sie ist das analysierte Dokument; ein Bericht überschreibt es nie.</translation>
    </message>
    <message id="21033">
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message id="21034">
        <source>No topic contains all of these words.</source>
        <translation>Kein Thema enthält alle diese Wörter.</translation>
    </message>
    <message id="21060">
        <source>It is neither a file nor a device or FIFO that can take a report.</source>
        <translation>Sie ist weder eine Datei noch ein Gerät oder FIFO, das einen Bericht aufnehmen kann.</translation>
    </message>
    <message id="21061">
        <source>It is a FIFO that no program is reading from.</source>
        <translation>Sie ist ein FIFO, aus dem kein Programm liest.</translation>
    </message>
    <message id="21062">
        <source>It was replaced by something else while the report was written.</source>
        <translation>Sie wurde durch etwas anderes ersetzt, während der Bericht geschrieben wurde.</translation>
    </message>
    <message id="21063">
        <source>The settings file %1 could not be read cleanly. It was kept as %2, and the program starts from the settings it could read.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht fehlerfrei gelesen werden. Sie wurde als %2 aufbewahrt, und das Programm startet mit den Einstellungen, die es lesen konnte.</translation>
    </message>
    <message id="21064">
        <source>The settings file %1 could not be read cleanly and could not be moved aside (%2). It is left as it is, and the settings are not saved this time.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht fehlerfrei gelesen und nicht beiseitegelegt werden (%2). Sie bleibt, wie sie ist, und die Einstellungen werden diesmal nicht gespeichert.</translation>
    </message>
    <message id="21065">
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message id="21066">
        <source>&amp;Print...&#x9;Ctrl+P</source>
        <translation>&amp;Drucken ...&#x9;Strg+P</translation>
    </message>
    <message id="21067">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="21068">
        <source>Print...</source>
        <translation>Drucken ...</translation>
    </message>
    <message id="21069">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="21070">
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message id="21071">
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message id="21072">
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message id="21073">
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message id="21074">
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message id="21075">
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message id="21076">
        <source>Fit Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message id="21077">
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message id="21078">
        <source>One Page</source>
        <translation>Eine Seite</translation>
    </message>
    <message id="21079">
        <source>Two Pages</source>
        <translation>Zwei Seiten</translation>
    </message>
    <message id="21140">
        <source>Zumvo</source>
        <translation>Zumvo</translation>
    </message>
    <message id="21141">
        <source>Keyword density for web authors</source>
        <translation>Keyword-Dichte für Webautoren</translation>
    </message>
    <message id="21200">
        <source>Dadarav(s): </source>
        <translation>Dadarav(s): </translation>
    </message>
    <message id="21201">
        <source>&amp;Add file(s)...</source>
        <translation>Hin&amp;zufügen ...</translation>
    </message>
    <message id="21202">
        <source>Re&amp;move file(s)</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message id="21203">
        <source>Sum occurrences (logical OR)</source>
        <translation>Vorkommen addieren (ODER)</translation>
    </message>
    <message id="21204">
        <source>Whole phrase (logical AND)</source>
        <translation>Ganze Phrase (UND)</translation>
    </message>
    <message id="21205">
        <source>Find space or &apos;_&apos; or &apos;-&apos; separated keywords</source>
        <translation>Getrennt durch Leerzeichen, &apos;_&apos; oder &apos;-&apos;</translation>
    </message>
    <message id="21206">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="21207">
        <source>Refresh list &#x9;(F5)</source>
        <translation>Liste aktualisieren &#x9;(F5)</translation>
    </message>
    <message id="21400">
        <source> Collect statistic about: </source>
        <translation> Statistik erfassen über: </translation>
    </message>
    <message id="21401">
        <source>&amp;Title (&lt;title&gt; word &lt;/title&gt;)</source>
        <translation>&amp;Titel (&lt;title&gt; Wort &lt;/title&gt;)</translation>
    </message>
    <message id="21402">
        <source>&amp;Header (&lt;h[1-6]&gt; word &lt;/h[1-6]&gt;</source>
        <translation>Übers&amp;chriften (&lt;h[1-6]&gt; Wort &lt;/h[1-6]&gt;</translation>
    </message>
    <message id="21403">
        <source>&amp;Dadaravs (&lt;meta name=&quot;keywords&quot;)</source>
        <translation>&amp;Dadaravs (&lt;meta name=&quot;keywords&quot;)</translation>
    </message>
    <message id="21404">
        <source>&amp;Description (&lt;meta name=&quot;description&quot;)</source>
        <translation>Be&amp;schreibung (&lt;meta name=&quot;description&quot;)</translation>
    </message>
    <message id="21405">
        <source>&amp;Body text</source>
        <translation>Fließte&amp;xt</translation>
    </message>
    <message id="21406">
        <source>Comment (&lt;! word &gt;)</source>
        <translation>Kommentar (&lt;! Wort &gt;)</translation>
    </message>
    <message id="21407">
        <source>Alternate text (alt=&quot; word &quot;)</source>
        <translation>Alternativtext (alt=&quot; Wort &quot;)</translation>
    </message>
    <message id="21408">
        <source>Links (&lt;a href=&quot;word&quot;&gt;...&lt;/a&gt;)</source>
        <translation>Links (&lt;a href=&quot;Wort&quot;&gt;...&lt;/a&gt;)</translation>
    </message>
    <message id="21409">
        <source>Link&apos;s Text (&lt;a href=&quot;...&quot;&gt;word&lt;/a&gt;)</source>
        <translation>Linktext (&lt;a href=&quot;...&quot;&gt;Wort&lt;/a&gt;)</translation>
    </message>
    <message id="21410">
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message id="21411">
        <source>Do not collect words shorter than</source>
        <translation>Keine Wörter kürzer als</translation>
    </message>
    <message id="21412">
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message id="21413">
        <source>&amp;Make Word search case insensitive</source>
        <translation>Wortsuche &amp;ohne Groß-/Kleinschreibung</translation>
    </message>
    <message id="21414">
        <source>Check Multi&amp;ple Dadaravs (highlight in red)</source>
        <translation>Mehrfache Dadaravs &amp;prüfen (rot hervorgehoben)</translation>
    </message>
    <message id="21415">
        <source>Allow the hyphen ( - ) character to &amp;join words</source>
        <translation>Bindestrich ( - ) darf Wörter &amp;verbinden</translation>
    </message>
    <message id="21416">
        <source>Allow the underscore ( _ ) character to join words</source>
        <translation>Unterstrich ( _ ) darf Wörter verbinden</translation>
    </message>
    <message id="21417">
        <source>Allow the slash ( / ) character to join words</source>
        <translation>Schrägstrich ( / ) darf Wörter verbinden</translation>
    </message>
    <message id="21418">
        <source>&amp;Ignore numeric words</source>
        <translation>Reine &amp;Zahlen ignorieren</translation>
    </message>
    <message id="21419">
        <source>Ignore words with embedded &amp;numbers</source>
        <translation>Wörter mit eingebetteten Zi&amp;ffern ignorieren</translation>
    </message>
    <message id="21420">
        <source>Kill the &amp;final character &apos;s&apos; of all words</source>
        <translation>Endbuchstaben &apos;s&apos; aller Wörter &amp;entfernen</translation>
    </message>
    <message id="21421">
        <source> For each column show also </source>
        <translation> Für jede Spalte zusätzlich zeigen </translation>
    </message>
    <message id="21422">
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message id="21423">
        <source>the character count</source>
        <translation>die Zeichenzahl</translation>
    </message>
    <message id="21424">
        <source>the word percent in column </source>
        <translation>den Wortanteil in der Spalte </translation>
    </message>
    <message id="21425">
        <source>Show total word count for each column</source>
        <translation>Wörter gesamt für jede Spalte anzeigen</translation>
    </message>
    <message id="21426">
        <source>Show total character count for each column</source>
        <translation>Zeichen gesamt für jede Spalte anzeigen</translation>
    </message>
    <message id="21500">
        <source> On push button Run </source>
        <translation> Beim Klick auf die Schaltfläche ausführen </translation>
    </message>
    <message id="21501">
        <source>Open File:</source>
        <translation>Öffnen:</translation>
    </message>
    <message id="21502">
        <source>Browse ...</source>
        <translation>Suchen ...</translation>
    </message>
    <message id="21503">
        <source>Edit File:</source>
        <translation>Bearbeiten:</translation>
    </message>
    <message id="21504">
        <source>Edit as text:</source>
        <translation>Quelltext:</translation>
    </message>
    <message id="21505">
        <source> Project </source>
        <translation> Projekt </translation>
    </message>
    <message id="21506">
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message id="21507">
        <source>&amp;Enable Tool Tips</source>
        <translation>&amp;Tooltips anzeigen</translation>
    </message>
    <message id="21508">
        <source>Disable columns header sortin&amp;g</source>
        <translation>Sortieren über Spaltenköpfe ab&amp;schalten</translation>
    </message>
    <message id="21509">
        <source> Column autosize </source>
        <translation> Automatische Spaltenbreite </translation>
    </message>
    <message id="21510">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="21511">
        <source>Based on header</source>
        <translation>Nach Spaltenkopf</translation>
    </message>
    <message id="21512">
        <source>Based on contents</source>
        <translation>Nach Inhalt</translation>
    </message>
    <message id="21513">
        <source>Based on both</source>
        <translation>Nach beidem</translation>
    </message>
    <message id="21514">
        <source> Printer options </source>
        <translation> Druckoptionen </translation>
    </message>
    <message id="21515">
        <source>Enable &amp;Print preview</source>
        <translation>&amp;Druckvorschau aktivieren</translation>
    </message>
    <message id="21516">
        <source>Enable Print Font selection</source>
        <translation>Auswahl der Druckschrift aktivieren</translation>
    </message>
    <message id="21517">
        <source> Current Font </source>
        <translation> Aktuelle Schrift </translation>
    </message>
    <message id="21518">
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message id="21519">
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message id="21520">
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message id="21521">
        <source>Zumvo - Select Path</source>
        <translation>Zumvo - Pfad wählen</translation>
    </message>
    <message id="21522">
        <source>Current selected path:</source>
        <translation>Aktuell gewählter Pfad:</translation>
    </message>
    <message id="21523">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="21524">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="21525">
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message id="21526">
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
    <message id="21527">
        <source>Show &amp;density bars in the Percent column</source>
        <translation>Dichtebalken in der Spalte „Prozent“ &amp;zeigen</translation>
    </message>
    <message id="21528">
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message id="21529">
        <source>The file no longer exists. It has been removed from the recent files.</source>
        <translation>Die Datei existiert nicht mehr. Sie wurde aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message id="21530">
        <source>Update the results when a file is saved</source>
        <translation>Ergebnisse aktualisieren, wenn eine Datei gespeichert wird</translation>
    </message>
    <message id="21531">
        <source>Only files on this computer can be dropped here.</source>
        <translation>Hier können nur Dateien von diesem Computer abgelegt werden.</translation>
    </message>
    <message id="21532">
        <source>Drop one page at a time on the Statistics page.</source>
        <translation>Legen Sie auf der Seite „Statistik“ nur eine Webseite auf einmal ab.</translation>
    </message>
    <message id="21533">
        <source>This is a folder or a special file, not a page. Drop the pages themselves.</source>
        <translation>Dies ist ein Ordner oder eine Spezialdatei, keine Webseite. Legen Sie die Webseiten selbst ab.</translation>
    </message>
    <message id="21534">
        <source>JSON Files (*.json)|*.json||</source>
        <translation>JSON-Dateien (*.json)|*.json||</translation>
    </message>
    <message id="21800">
        <source>%1 cannot be dropped here.

%2</source>
        <translation>%1 kann hier nicht abgelegt werden.

%2</translation>
    </message>
    <message id="21801">
        <source>Page %d of %d</source>
        <translation>Seite %d von %d</translation>
    </message>
    <message id="21802">
        <source>Print Font</source>
        <translation>Druckschrift</translation>
    </message>
    <message id="21803">
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message id="21804">
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message id="21805">
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message id="21750">
        <source>Comparison cancelled: the files without counts were not compared.</source>
        <translation>Vergleich abgebrochen: Die Dateien ohne Zahlen wurden nicht verglichen.</translation>
    </message>
    <message id="21650">
        <source>The settings file %1 is not a regular file. It is neither read nor replaced: the program starts with the default settings and does not save them this time.</source>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei. Sie wird weder gelesen noch ersetzt: Das Programm startet mit den Standardeinstellungen und speichert sie diesmal nicht.</translation>
    </message>
    <message id="21651">
        <source>The settings file %1 is larger than %2 MB. It is neither read nor replaced: the program starts with the default settings and does not save them this time.</source>
        <translation>Die Einstellungsdatei %1 ist größer als %2 MB. Sie wird weder gelesen noch ersetzt: Das Programm startet mit den Standardeinstellungen und speichert sie diesmal nicht.</translation>
    </message>
    <message id="21652">
        <source>The settings file %1 cannot be read (%2). It is neither read nor replaced: the program starts with the default settings and does not save them this time.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden (%2). Sie wird weder gelesen noch ersetzt: Das Programm startet mit den Standardeinstellungen und speichert sie diesmal nicht.</translation>
    </message>
    <message id="21653">
        <source>The settings could not be saved to %1 (%2). The changes made in this session are lost.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden (%2). Die Änderungen dieser Sitzung gehen verloren.</translation>
    </message>
    <message id="21654">
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message id="21600">
        <source>Its name does not end in .txt, .csv or .json, which choose the format of the report.</source>
        <translation>Ihr Name endet nicht auf .txt, .csv oder .json, die das Format des Berichts bestimmen.</translation>
    </message>
    <message id="21700">
        <source>The language module %1 is larger than %2 MB, more than any language module needs, and is not read.

The built-in English texts are used instead.</source>
        <translation>Das Sprachmodul %1 ist größer als %2 MB, mehr als ein Sprachmodul je braucht, und wird nicht gelesen.

Stattdessen werden die eingebauten englischen Texte verwendet.</translation>
    </message>
    <message id="21701">
        <source>The language module %1 is damaged and cannot be used.

The built-in English texts are used instead.</source>
        <translation>Das Sprachmodul %1 ist beschädigt und kann nicht verwendet werden.

Stattdessen werden die eingebauten englischen Texte verwendet.</translation>
    </message>
    <message id="21702">
        <source>The language module %1 cannot be read: %2

The built-in English texts are used instead.</source>
        <translation>Das Sprachmodul %1 kann nicht gelesen werden: %2

Stattdessen werden die eingebauten englischen Texte verwendet.</translation>
    </message>
    <message id="32771">
        <source>Report to clipboard</source>
        <translation>Bericht in die Zwischenablage</translation>
    </message>
    <message id="32772">
        <source>Save report as ...</source>
        <translation>Bericht speichern unter ...</translation>
    </message>
    <message id="32773">
        <source>Edit as text file</source>
        <translation>Quelltext bearbeiten</translation>
    </message>
    <message id="32774">
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message id="32775">
        <source>Edit file</source>
        <translation>Datei bearbeiten</translation>
    </message>
    <message id="32776">
        <source>Refresh list&#x9;F5</source>
        <translation>Liste aktualisieren&#x9;F5</translation>
    </message>
    <message id="32779">
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message id="32780">
        <source>Print report with grid</source>
        <translation>Bericht mit Gitterlinien drucken</translation>
    </message>
    <message id="32781">
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message id="32782">
        <source>Run statistic&#x9;(F3)</source>
        <translation>Statistik berechnen&#x9;(F3)</translation>
    </message>
    <message id="61703">
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht gestartet werden.</translation>
    </message>
    <message id="61705">
        <source>Command failed.</source>
        <translation>Befehl fehlgeschlagen.</translation>
    </message>
    <message id="61712">
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message id="61714">
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message id="21850">
        <source>no keywords to search for</source>
        <translation>keine Suchwörter angegeben</translation>
    </message>
    <message id="21851">
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message id="21852">
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message id="21853">
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message id="21854">
        <source>no text before the end-of-file byte 0x1A</source>
        <translation>kein Text vor dem Dateiende-Byte 0x1A</translation>
    </message>
    <message id="21855">
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message id="21856">
        <source>%1; see %2 --help</source>
        <translation>%1; siehe %2 --help</translation>
    </message>
    <message id="21857">
        <source>--compare needs -Q</source>
        <translation>--compare braucht -Q</translation>
    </message>
    <message id="21858">
        <source>-Q was given without a file to analyse, and no window can be shown here</source>
        <translation>-Q wurde ohne eine zu analysierende Datei angegeben, und hier kann kein Fenster angezeigt werden</translation>
    </message>
    <message id="21859">
        <source> (an argument starting with '-' is read as a switch; put -- before a file name that starts with '-')</source>
        <translation> (ein Argument, das mit '-' beginnt, gilt als Schalter; setzen Sie -- vor einen Dateinamen, der mit '-' beginnt)</translation>
    </message>
    <message id="21860">
        <source>no window can be shown here (no display, or the offscreen or minimal platform)</source>
        <translation>hier kann kein Fenster angezeigt werden (keine Anzeige, oder die Plattform offscreen oder minimal)</translation>
    </message>
    <message id="21861">
        <source>%1; to write a report without a window use: %2 FILE -R REPORT -Q</source>
        <translation>%1; einen Bericht ohne Fenster schreibt: %2 DATEI -R BERICHT -Q</translation>
    </message>
    <message id="21862">
        <source>the window part of the program (%1) cannot be loaded%2</source>
        <translation>der Fensterteil des Programms (%1) kann nicht geladen werden%2</translation>
    </message>
    <message id="21863">
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message id="21864">
        <source>--mode takes any, phrase or joined, not '%1'</source>
        <translation>--mode nimmt any, phrase oder joined, nicht '%1'</translation>
    </message>
    <message id="21865">
        <source>--jobs takes a number of threads from 1 up, not '%1'</source>
        <translation>--jobs nimmt eine Zahl von Threads ab 1, nicht '%1'</translation>
    </message>
    <message id="21866">
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message id="21867">
        <source>Usage: %1 [FILE | -- FILE] [-R REPORT] [-Q]
       %1 --compare [--keywords TEXT] [--mode any|phrase|joined]
             [--jobs N] [--check RULE]... [FILE|FOLDER...] -R REPORT -Q
Measures the keyword density of an HTML or text page.

  FILE       the page to analyse on the Statistics page
  -R REPORT  write the report of FILE to REPORT (.txt text, .csv
             comma-separated, .json JSON, in either case; any other
             name is refused)
  -Q         end after writing the report, without user input
  -? or -H   open the command-line help
  --help     print this text and exit
  --version  print the version and exit
  -- FILE    FILE is the page even when it starts with '-'

Comparison (the Compare page without a window):
  --compare        count the keywords in every FILE given (none: the
                   stored Compare list) and write the Compare report;
                   rows show the names as given, sorted by Count,
                   descending, unless sorting is disabled
  --keywords TEXT  the keywords (default: the stored ones)
  --mode MODE      any: sum of every keyword's occurrences; phrase:
                   the whole phrase; joined: keywords joined by space,
                   '_' or '-' (default: the stored mode)
  --jobs N         analyse on N threads (default: one per processor)
The stored list, keywords and mode are never changed by a comparison.

Whole sites (with --compare):
  FOLDER           every page below FOLDER whose name matches the page
                   patterns (default *.htm;*.html;*.xhtml), in path
                   order; hidden names, linked folders, FIFOs and devices
                   are skipped, an unreadable folder is named and skipped
  --check RULE     fail a page that breaks RULE (repeatable): title,
                   description, heading, alt (the keyword occurs
                   there), first-words=N (within the first N words
                   of the page's text, default 100), density=MIN-MAX
                   (the Percent column within MIN to MAX, default
                   0.5-3), unique-title (at most one page has the
                   keyword in its title); each failure is a line
                   "path: rule: found value" on standard error

Switch letters are case-insensitive and may also follow '/'.
Exit status: 0 on success, 1 when the analysis or the report
failed (with --compare: a file could not be analysed, named on
standard error, or there were no keywords), 2 when no window can be
shown (no display, or the offscreen or minimal platform) and the run
would wait for a user, or when the command line is wrong, 3 when
a page failed a --check (and nothing else failed).
</source>
        <translation>Aufruf: %1 [DATEI | -- DATEI] [-R BERICHT] [-Q]
       %1 --compare [--keywords TEXT] [--mode any|phrase|joined]
             [--jobs N] [--check REGEL]... [DATEI|ORDNER...] -R BERICHT -Q
Misst die Suchwortdichte einer HTML- oder Textseite.

  DATEI      die Seite, die auf der Seite Statistik analysiert wird
  -R BERICHT schreibt den Bericht von DATEI nach BERICHT (.txt Text, .csv
             durch Kommas getrennt, .json JSON, in beliebiger Schreibung;
             jeder andere Name wird abgelehnt)
  -Q         endet nach dem Schreiben des Berichts, ohne Eingabe
  -? oder -H öffnet die Hilfe zur Befehlszeile
  --help     gibt diesen Text aus und endet
  --version  gibt die Version aus und endet
  -- DATEI   DATEI ist die Seite, auch wenn sie mit '-' beginnt

Vergleich (die Seite Vergleich ohne Fenster):
  --compare        zählt die Suchwörter in jeder angegebenen DATEI (keine:
                   die gespeicherte Vergleichsliste) und schreibt den
                   Vergleichsbericht; die Zeilen zeigen die Namen wie
                   angegeben, nach Anzahl absteigend, außer Sortieren ist aus
  --keywords TEXT  die Suchwörter (Vorgabe: die gespeicherten)
  --mode MODUS     any: Summe der Vorkommen jedes Suchworts; phrase: die
                   ganze Phrase; joined: Suchwörter verbunden durch
                   Leerzeichen, '_' oder '-' (Vorgabe: der gespeicherte Modus)
  --jobs N         analysiert mit N Threads (Vorgabe: einer je Prozessor)
Die gespeicherte Liste, Suchwörter und Modus ändert ein Vergleich nie.

Ganze Websites (mit --compare):
  ORDNER           jede Seite unter ORDNER, deren Name zu den Seitenmustern
                   passt (Vorgabe *.htm;*.html;*.xhtml), nach Pfad sortiert;
                   versteckte Namen, verlinkte Ordner, FIFOs und Geräte
                   übergangen, ein nicht lesbarer Ordner genannt und übergangen
  --check REGEL    lässt eine Seite durchfallen, die REGEL verletzt
                   (wiederholbar): title, description, heading, alt (das
                   Suchwort kommt dort vor), first-words=N (unter den ersten
                   N Wörtern des Seitentexts, Vorgabe 100), density=MIN-MAX
                   (die Spalte Prozent zwischen MIN und MAX, Vorgabe
                   0.5-3), unique-title (höchstens eine Seite hat das
                   Suchwort im Titel); jeder Verstoß ist eine Zeile
                   "Pfad: Regel: Gefundenes" auf der Standardfehlerausgabe

Schalterbuchstaben sind beliebig groß oder klein und dürfen auch auf '/' folgen.
Exit-Status: 0 bei Erfolg, 1 wenn die Analyse oder der Bericht fehlschlug
(mit --compare: eine Datei konnte nicht analysiert werden, genannt auf der
Standardfehlerausgabe, oder es gab keine Suchwörter), 2 wenn kein Fenster angezeigt
werden kann (keine Anzeige, oder die Plattform offscreen oder minimal) und der Lauf
auf einen Benutzer warten würde, oder wenn die Befehlszeile falsch ist, 3 wenn
eine Seite eine --check-Prüfung nicht bestand (und sonst nichts fehlschlug).
</translation>
    </message>
    <message id="21868">
        <source>%1: no entry point</source>
        <translation>%1: kein Einstiegspunkt</translation>
    </message>
    <message id="21869">
        <source>not an address: %1</source>
        <translation>keine Adresse: %1</translation>
    </message>
    <message id="22100">
        <source>Phrases (the Phrases page without a window):
  --phrases        list the phrases of N consecutive words of FILE and
                   write the Phrases report, sorted by Count, descending
  --length N       words a phrase, 2 to 5 (default 2)
  --min-count K    leave out phrases seen fewer than K times, 1 to
                   1000000 (default 2)
  --language TAG   the page&apos;s language, such as de or pt-BR (default:
                   the lang of the page&apos;s first html element, else the
                   Default language setting, else the locale&apos;s)
  --stop-words on|off
                   on: leave out phrases that begin or end with a stop
                   word of the language (default); off: list them too
A phrase stays within one part of the page and ends at sentence
punctuation and at every tag but the inline text tags. Percent is the
density: Count x N per 100 words of the document.
</source>
        <translation>Phrasen (die Seite Phrasen ohne Fenster):
  --phrases        listet die Phrasen aus N Wörtern von DATEI auf und schreibt
                   den Phrasenbericht, nach Anzahl absteigend sortiert
  --length N       Wörter je Phrase, 2 bis 5 (Vorgabe 2)
  --min-count K    lässt Phrasen weg, die seltener als K-mal vorkommen, 1 bis
                   1000000 (Vorgabe 2)
  --language KÜRZEL die Sprache der Seite, etwa de oder pt-BR (Vorgabe: lang
                   des ersten html-Elements der Seite, sonst die Einstellung
                   Standardsprache, sonst die des Gebietsschemas)
  --stop-words on|off  on (Vorgabe): lässt Phrasen weg, die mit einem
                   Stoppwort der Sprache beginnen oder enden; off: listet
                   auch sie auf
Eine Phrase bleibt in einem Teil der Seite und endet an Satzzeichen und an
jedem Tag außer den Inline-Text-Tags. Prozent ist die Dichte: Anzahl x N je
100 Wörter des Dokuments.
</translation>
    </message>
    <message id="22101">
        <source>--length takes a phrase length from 2 to 5, not &apos;%1&apos;</source>
        <translation>--length nimmt eine Phrasenlänge von 2 bis 5, nicht &apos;%1&apos;</translation>
    </message>
    <message id="22102">
        <source>--min-count takes a number from 1 to 1000000, not &apos;%1&apos;</source>
        <translation>--min-count nimmt eine Zahl von 1 bis 1000000, nicht &apos;%1&apos;</translation>
    </message>
    <message id="22103">
        <source>--language takes a language tag such as de or pt-BR, not &apos;%1&apos;</source>
        <translation>--language nimmt ein Sprachkürzel wie de oder pt-BR, nicht &apos;%1&apos;</translation>
    </message>
    <message id="22104">
        <source>--stop-words takes on or off, not &apos;%1&apos;</source>
        <translation>--stop-words nimmt on oder off, nicht &apos;%1&apos;</translation>
    </message>
    <message id="22105">
        <source>--phrases needs a FILE and -Q</source>
        <translation>--phrases braucht eine DATEI und -Q</translation>
    </message>
    <message id="22106">
        <source>Phrase</source>
        <translation>Phrase</translation>
    </message>
    <message id="22107">
        <source>$$ total phrases count $$</source>
        <translation>$$ Gesamtzahl der Phrasen $$</translation>
    </message>
    <message id="22108">
        <source> (language: %1)</source>
        <translation> (Sprache: %1)</translation>
    </message>
    <message id="22109">
        <source>Language: %1 (%2)</source>
        <translation>Sprache: %1 (%2)</translation>
    </message>
    <message id="22110">
        <source>given on the command line</source>
        <translation>in der Befehlszeile angegeben</translation>
    </message>
    <message id="22111">
        <source>from the page&apos;s lang attribute</source>
        <translation>aus dem lang-Attribut der Seite</translation>
    </message>
    <message id="22112">
        <source>the Default language setting</source>
        <translation>die Einstellung „Standardsprache“</translation>
    </message>
    <message id="22113">
        <source>the language of the user&apos;s locale</source>
        <translation>die Sprache des Gebietsschemas</translation>
    </message>
    <message id="22114">
        <source>English, as nothing named a language</source>
        <translation>Englisch, da keine Sprache angegeben ist</translation>
    </message>
    <message id="22115">
        <source>Stop words: none for %1</source>
        <translation>Stoppwörter: keine für %1</translation>
    </message>
    <message id="22116">
        <source>Stop words: %1 (%2)</source>
        <translation>Stoppwörter: %1 (%2)</translation>
    </message>
    <message id="22117">
        <source>Phrases that begin or end with a stop word are listed too</source>
        <translation>Phrasen, die mit einem Stoppwort beginnen oder enden, werden auch aufgelistet</translation>
    </message>
    <message id="22118">
        <source>Word forms: not grouped, Snowball has no stemmer for %1</source>
        <translation>Wortformen: nicht zusammengefasst, Snowball hat keinen Stemmer für %1</translation>
    </message>
    <message id="22119">
        <source>Word forms: grouped by Snowball&apos;s stemmer for %1</source>
        <translation>Wortformen: zusammengefasst mit dem Snowball-Stemmer für %1</translation>
    </message>
    <message id="22120">
        <source>Phrases of %1 words seen at least %2 times: %3 listed of %4 distinct</source>
        <translation>Phrasen aus %1 Wörtern, die mindestens %2-mal vorkommen: %3 von %4 verschiedenen aufgelistet</translation>
    </message>
    <message id="22121">
        <source>Percent: the share of the document&apos;s words the phrase covers, Count x %1 / %2 words x 100</source>
        <translation>Prozent: der Anteil der Wörter des Dokuments, den die Phrase abdeckt, Anzahl x %1 / %2 Wörter x 100</translation>
    </message>
    <message id="22122">
        <source>the stop-word list %1 was not read: %2</source>
        <translation>die Stoppwortliste %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message id="22123">
        <source>larger than 16 MB</source>
        <translation>größer als 16 MB</translation>
    </message>
    <message id="22124">
        <source>%1 needs --phrases</source>
        <translation>%1 braucht --phrases</translation>
    </message>
    <message id="22125">
        <source>Stop words hidden: %1 rows (%2 stop words of the language %3)</source>
        <translation>Stoppwörter ausgeblendet: %1 Zeilen (%2 Stoppwörter der Sprache %3)</translation>
    </message>
    <message id="22126">
        <source>       %1 --phrases [--length N] [--min-count K] [--language TAG]
             [--stop-words on|off] FILE -R REPORT -Q
</source>
        <translation>       %1 --phrases [--length N] [--min-count K] [--language KÜRZEL]
             [--stop-words on|off] DATEI -R BERICHT -Q
</translation>
    </message>
    <message id="22130">
        <source>Phrases</source>
        <translation>Phrasen</translation>
    </message>
    <message id="22131">
        <source>&amp;Words per phrase:</source>
        <translation>&amp;Wörter je Phrase:</translation>
    </message>
    <message id="22132">
        <source>&amp;Minimum count:</source>
        <translation>&amp;Mindestanzahl:</translation>
    </message>
    <message id="22133">
        <source>&amp;Stop-word edges</source>
        <translation>Ohne &amp;Stoppwörter am Rand</translation>
    </message>
    <message id="22134">
        <source>Phrase results</source>
        <translation>Phrasenergebnisse</translation>
    </message>
    <message id="22135">
        <source>Default language:</source>
        <translation>Standardsprache:</translation>
    </message>
    <message id="22136">
        <source>Edit stop &amp;words…</source>
        <translation>Stopp&amp;wörter bearbeiten…</translation>
    </message>
    <message id="22137">
        <source>&amp;Group word forms</source>
        <translation>&amp;Wortformen zusammenfassen</translation>
    </message>
    <message id="22138">
        <source>Hide stop &amp;words</source>
        <translation>Stoppwörter ausb&amp;lenden</translation>
    </message>
    <message id="22139">
        <source>The stop-word list %1 could not be made: %2</source>
        <translation>Die Stoppwortliste %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message id="22140">
        <source>A language tag such as de or pt-BR; empty: the language of your locale</source>
        <translation>Ein Sprachkürzel wie de oder pt-BR; leer: die Sprache Ihres Gebietsschemas</translation>
    </message>
    <message id="22150">
        <source>Page patterns:</source>
        <translation>Seitenmuster:</translation>
    </message>
    <message id="22151">
        <source>The file names a folder added on the Compare page stands for, separated by ';': * stands for any characters, ? for one</source>
        <translation>Die Dateinamen, für die ein auf der Seite Vergleich eingefügter Ordner steht, getrennt durch ';': * steht für beliebige Zeichen, ? für eines</translation>
    </message>
    <message id="22152">
        <source>Please enter at least one page pattern, such as *.html. Patterns are separated by ';' and match file names, so they hold no '/'.</source>
        <translation>Bitte geben Sie mindestens ein Seitenmuster ein, etwa *.html. Muster werden durch ';' getrennt und passen auf Dateinamen, enthalten also kein '/'.</translation>
    </message>
    <message id="22170">
        <source>line %2 of the stop-word list %1 is not UTF-8 text: its word matches only the same bytes</source>
        <translation>Zeile %2 der Stoppwortliste %1 ist kein UTF-8-Text: ihr Wort passt nur auf genau dieselben Bytes</translation>
    </message>
    <message id="22171">
        <source>Word forms: %1</source>
        <translation>Wortformen: %1</translation>
    </message>
    <message id="22001">
        <source>unknown check %1 (rules: title, description, heading, first-words=N, alt, density=MIN-MAX, unique-title)</source>
        <translation>unbekannte Prüfung %1 (Regeln: title, description, heading, first-words=N, alt, density=MIN-MAX, unique-title)</translation>
    </message>
    <message id="22002">
        <source>wrong density range %1: density=MIN-MAX in percent, 0 &lt;= MIN &lt;= MAX, such as density=0.5-3</source>
        <translation>falscher Dichtebereich %1: density=MIN-MAX in Prozent, 0 &lt;= MIN &lt;= MAX, etwa density=0.5-3</translation>
    </message>
    <message id="22003">
        <source>wrong word count %1: first-words=N with N from 1, such as first-words=100</source>
        <translation>falsche Wortzahl %1: first-words=N mit N ab 1, etwa first-words=100</translation>
    </message>
    <message id="22004">
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message id="22005">
        <source>first at word %1</source>
        <translation>erst bei Wort %1</translation>
    </message>
    <message id="22006">
        <source>also in %1</source>
        <translation>auch in %1</translation>
    </message>
    <message id="22007">
        <source>%1 needs --compare</source>
        <translation>%1 braucht --compare</translation>
    </message>
    <message id="22008">
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message id="22009">
        <source>Checks = %1</source>
        <translation>Prüfungen = %1</translation>
    </message>
    <message id="22010">
        <source>Failed checks: %1 of %2 pages</source>
        <translation>Prüfungen nicht bestanden: %1 von %2 Seiten</translation>
    </message>
    <message id="22012">
        <source>%1: folder not readable, skipped</source>
        <translation>%1: Ordner nicht lesbar, übergangen</translation>
    </message>
    <message id="22013">
        <source>%1: no pages (%2)</source>
        <translation>%1: keine Seiten (%2)</translation>
    </message>
    <message id="22070">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="22071">
        <source>Failed &amp;checks only</source>
        <translation>Nur Feh&amp;lschläge</translation>
    </message>
    <message id="22072">
        <source>Show only the pages that fail one of the stored keyword checks</source>
        <translation>Nur die Webseiten zeigen, die eine der gespeicherten Prüfungen nicht bestehen</translation>
    </message>
    <message id="22073">
        <source>also in %1 and %2 more</source>
        <translation>auch in %1 und %2 weiteren</translation>
    </message>
    <message id="22020">
        <source>Add every page under a folder and its subfolders</source>
        <translation>Alle Webseiten eines Ordners und seiner Unterordner hinzufügen</translation>
    </message>
    <message id="22021">
        <source>Add fo&amp;lder...</source>
        <translation>&amp;Ordner ...</translation>
    </message>
    <message id="22022">
        <source>Chec&amp;ks...</source>
        <translation>&amp;Prüfungen ...</translation>
    </message>
    <message id="22023">
        <source>
%1 of the selected files are already listed and were not added.
</source>
        <translation>
%1 der gewählten Dateien stehen schon in der Liste und wurden nicht hinzugefügt.
</translation>
    </message>
    <message id="22024">
        <source>The folder &lt;%1&gt; cannot be read: %2</source>
        <translation>Der Ordner &lt;%1&gt; kann nicht gelesen werden: %2</translation>
    </message>
    <message id="22025">
        <source>The folder &lt;%1&gt; holds no pages (%2).</source>
        <translation>Der Ordner &lt;%1&gt; enthält keine Webseiten (%2).</translation>
    </message>
    <message id="22026">
        <source>These folders could not be read and were skipped:
%1</source>
        <translation>Diese Ordner konnten nicht gelesen werden und wurden übergangen:
%1</translation>
    </message>
    <message id="22027">
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message id="22030">
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message id="22031">
        <source>Rules for the keywords. Saved and copied reports name every page that breaks a ticked rule.</source>
        <translation>Regeln für die Suchwörter. Gespeicherte und kopierte Berichte nennen jede Webseite, die eine angekreuzte Regel verletzt.</translation>
    </message>
    <message id="22032">
        <source>The keywords occur in the &amp;title</source>
        <translation>Die Suchwörter stehen im &amp;Titel</translation>
    </message>
    <message id="22033">
        <source>... in the meta &amp;description</source>
        <translation>... in der Meta-&amp;Beschreibung</translation>
    </message>
    <message id="22034">
        <source>... in a &amp;heading</source>
        <translation>... in einer Ü&amp;berschrift</translation>
    </message>
    <message id="22035">
        <source>... within the &amp;first words of the body:</source>
        <translation>... unter den &amp;ersten Wörtern des Textes:</translation>
    </message>
    <message id="22036">
        <source>... in an image&apos;s &amp;alternate text</source>
        <translation>... im &amp;Alternativtext eines Bildes</translation>
    </message>
    <message id="22037">
        <source>The keyword &amp;density lies within</source>
        <translation>Die Suchwort-&amp;Dichte liegt zwischen</translation>
    </message>
    <message id="22038">
        <source>At most one listed page has the keywords in its title (&amp;competing pages)</source>
        <translation>Höchstens eine Webseite der Liste hat die Suchwörter im Titel (&amp;konkurrierende Seiten)</translation>
    </message>
    <message id="22039">
        <source>words</source>
        <translation>Wörtern</translation>
    </message>
    <message id="22040">
        <source>percent (MIN-MAX)</source>
        <translation>Prozent (MIN-MAX)</translation>
    </message>
</context>
</TS>
