<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="0">
        <source>1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="101">
        <source>&amp;About Zumvo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="110">
        <source>Text Files (*.txt)|*.txt|Comma delimited Files (*.csv)|*.csv||</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="112">
        <source>Dadarav =</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="113">
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="114">
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="115">
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="116">
        <source>Error message - </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="117">
        <source>Html Files (*.htm;*.html)|*.htm;*.html|All Files|*.*||</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="118">
        <source>File Details - </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="139">
        <source>Select the file you want to analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="140">
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="141">
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="142">
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="143">
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="144">
        <source>Link Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="145">
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="146">
        <source>Dadarav</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="147">
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="148">
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="149">
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="150">
        <source>Alternate</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="151">
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="152">
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="153">
        <source>Comparison results</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="154">
        <source>Compare - </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="155">
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="156">
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="157">
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="158">
        <source>$$ total characters count $$</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="159">
        <source>$$ total words count $$</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="160">
        <source>Statistic results</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="170">
        <source>Programs|*|All Files|*||</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="171">
        <source>This file does not have a program associated with it for performing this action.
Please set a default application for this kind of file in the desktop&apos;s settings,
or define a program to run on the Options page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="172">
        <source>Error executing the program:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1001">
        <source>List of words found and their statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1004">
        <source>Enable the print preview before to print a report</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1005">
        <source>Words inside a meta description</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1006">
        <source>Words inside comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1007">
        <source>Words inside title tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1008">
        <source>Words defined as meta keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1009">
        <source>Words inside alternate text for images</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1010">
        <source>Words inside custom defined tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1011">
        <source>Define here the start string</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1012">
        <source>Define here the end string</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1013">
        <source>Words in the body text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1016">
        <source>The minimum word length</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1017">
        <source>Click on these arrows to change the numeric value</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1019">
        <source>For each file the keyword(s) count is shown - Double click to display statistic details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1020">
        <source>Select one or more files you want to compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1021">
        <source>Recalculate the statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1023">
        <source>Makes analysis case insensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1026">
        <source>Shows the character count near each word count</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1027">
        <source>Add total words in each column - 'Statistic Tab' only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1028">
        <source>Add total character in each column - 'Statistic Tab' only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1030">
        <source>Remove the selected files from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1031">
        <source>Check to see if Meta Dadaravs are repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1032">
        <source>Words inside header text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1034">
        <source>Enable these little help messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1035">
        <source>Two words joined by a hyphen symbol will be considered one word</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1036">
        <source>Find next keyword - to enable, check 'Dadaravs' in the 'Options Tab'</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1037">
        <source>Find previous keyword - to enable, check 'Dadaravs' in the 'Options Tab'</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1039">
        <source>Ignore numbers (eg: 45, 45.23,45.23E4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1040">
        <source>Ignore words with numbers (eg: cnt1, az31b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1042">
        <source>Disable the sort option for all columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1045">
        <source>Words inside href= tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1046">
        <source>Two words joined by an underscore symbol will be considered one word</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1047">
        <source>Two words joined by a slash symbol will be considered one word</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1049">
        <source>Print report without grids (Press the menu button for grids)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1050">
        <source>Print report without grids (Press the menu button for grids)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1052">
        <source>Kill the last character of a word if this character is 's' or 'S'</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1053">
        <source>Select from different search modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1054">
        <source>Document word count = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1055">
        <source>Document character count = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1056">
        <source>Title word count = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1057">
        <source>Title character count = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1058">
        <source>Meta Dadaravs word count = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1059">
        <source>Meta Dadaravs characters count = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1060">
        <source>Meta Description word count = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1061">
        <source>Meta Description character count = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1062">
        <source>The character counts shown takes into account all&#xd;
characters including punctuation and spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1063">
        <source>
The file &lt;%1&gt; no more exist.

It is automatically removed from the list.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1064">
        <source>
The selected file is already listed!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1066">
        <source>Please select an item</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1067">
        <source>please only select one single item</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1069">
        <source>The version of the language module does not match the version of this program.

The built-in English texts are used instead. The latest release with its language modules is available at https://www.brellix.example/zumvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1072">
        <source>Show the word count only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1073">
        <source>Shows the word percent in the column category near each word count</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1076">
        <source>Disable the autosize function</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1077">
        <source>Enable autosize based on header text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1078">
        <source>Enable autosize based on list text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1079">
        <source>Enable autosize based both on header and list text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1080">
        <source>Run this program on "Open" button press</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1081">
        <source>If checked you are allowed to change printer Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1082">
        <source>Run this program on "Edit" button press</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1083">
        <source>Words inside hypertext links</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1085">
        <source>Run this program on "Edit as Text" button press</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1087">
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1089">
        <source>This is the folder where you have placed the html files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1093">
        <source>Draws a bar behind each percentage on the Statistics page, scaled to the most frequent word. Printed and saved reports are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1094">
        <source>When a file you look at is saved, the Statistics and Phrases pages analyse it again and the Compare page marks its row until the next comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5022">
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="11000">
        <source>Display the popup menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="11001">
        <source>Display the popup menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="11002">
        <source>Browse folders to select the program to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="11003">
        <source>Browse folders to select the program to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="11004">
        <source>Browse folders to select the program to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="11005">
        <source>Browse to select the project folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="11006">
        <source>Press to change Font Name and Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21001">
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21002">
        <source>Total word count = </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21003">
        <source>&amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21004">
        <source>&amp;Select File ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21005">
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21006">
        <source>« Dadarav</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21007">
        <source>» Dadarav</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21008">
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21009">
        <source>&amp;Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21010">
        <source>&amp;Edit File</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21011">
        <source>Edit as &amp;text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21012">
        <source> - Not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21013">
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21014">
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21015">
        <source>Analysis Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21016">
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21017">
        <source>Brellix Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21020">
        <source>Version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21021">
        <source>If you have any problem or suggestion, please send an email to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21022">
        <source>To stay in touch with our software, visit our WEB site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21023">
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21030">
        <source>The file %1 could not be written.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21031">
        <source>Zumvo Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21032">
        <source>It is the document being analysed; a report is never written over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21033">
        <source>Search the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21034">
        <source>No topic contains all of these words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21060">
        <source>It is neither a file nor a device or FIFO that can take a report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21061">
        <source>It is a FIFO that no program is reading from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21062">
        <source>It was replaced by something else while the report was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21063">
        <source>The settings file %1 could not be read cleanly. It was kept as %2, and the program starts from the settings it could read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21064">
        <source>The settings file %1 could not be read cleanly and could not be moved aside (%2). It is left as it is, and the settings are not saved this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21065">
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21066">
        <source>&amp;Print...&#x9;Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21067">
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21068">
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21069">
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21070">
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21071">
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21072">
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21073">
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21074">
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21075">
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21076">
        <source>Fit Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21077">
        <source>Whole Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21078">
        <source>One Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21079">
        <source>Two Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21140">
        <source>Zumvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21141">
        <source>Keyword density for web authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21200">
        <source>Dadarav(s): </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21201">
        <source>&amp;Add file(s)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21202">
        <source>Re&amp;move file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21203">
        <source>Sum occurrences (logical OR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21204">
        <source>Whole phrase (logical AND)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21205">
        <source>Find space or &apos;_&apos; or &apos;-&apos; separated keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21206">
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21207">
        <source>Refresh list &#x9;(F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21400">
        <source> Collect statistic about: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21401">
        <source>&amp;Title (&lt;title&gt; word &lt;/title&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21402">
        <source>&amp;Header (&lt;h[1-6]&gt; word &lt;/h[1-6]&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21403">
        <source>&amp;Dadaravs (&lt;meta name="keywords")</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21404">
        <source>&amp;Description (&lt;meta name="description")</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21405">
        <source>&amp;Body text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21406">
        <source>Comment (&lt;! word &gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21407">
        <source>Alternate text (alt=" word ")</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21408">
        <source>Links (&lt;a href="word"&gt;...&lt;/a&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21409">
        <source>Link's Text (&lt;a href="..."&gt;word&lt;/a&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21410">
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21411">
        <source>Do not collect words shorter than</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21412">
        <source>characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21413">
        <source>&amp;Make Word search case insensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21414">
        <source>Check Multi&amp;ple Dadaravs (highlight in red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21415">
        <source>Allow the hyphen ( - ) character to &amp;join words</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21416">
        <source>Allow the underscore ( _ ) character to join words</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21417">
        <source>Allow the slash ( / ) character to join words</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21418">
        <source>&amp;Ignore numeric words</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21419">
        <source>Ignore words with embedded &amp;numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21420">
        <source>Kill the &amp;final character 's' of all words</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21421">
        <source> For each column show also </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21422">
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21423">
        <source>the character count</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21424">
        <source>the word percent in column </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21425">
        <source>Show total word count for each column</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21426">
        <source>Show total character count for each column</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21500">
        <source> On push button Run </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21501">
        <source>Open File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21502">
        <source>Browse ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21503">
        <source>Edit File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21504">
        <source>Edit as text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21505">
        <source> Project </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21506">
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21507">
        <source>&amp;Enable Tool Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21508">
        <source>Disable columns header sortin&amp;g</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21509">
        <source> Column autosize </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21510">
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21511">
        <source>Based on header</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21512">
        <source>Based on contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21513">
        <source>Based on both</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21514">
        <source> Printer options </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21515">
        <source>Enable &amp;Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21516">
        <source>Enable Print Font selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21517">
        <source> Current Font </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21518">
        <source>Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21519">
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21520">
        <source>Change Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21521">
        <source>Zumvo - Select Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21522">
        <source>Current selected path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21523">
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21524">
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21525">
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21526">
        <source>File System</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21527">
        <source>Show &amp;density bars in the Percent column</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21528">
        <source>&amp;Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21529">
        <source>The file no longer exists. It has been removed from the recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21530">
        <source>Update the results when a file is saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21531">
        <source>Only files on this computer can be dropped here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21532">
        <source>Drop one page at a time on the Statistics page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21533">
        <source>This is a folder or a special file, not a page. Drop the pages themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21534">
        <source>JSON Files (*.json)|*.json||</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21800">
        <source>%1 cannot be dropped here.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21801">
        <source>Page %d of %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21802">
        <source>Print Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21803">
        <source>&amp;Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21804">
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21805">
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21750">
        <source>Comparison cancelled: the files without counts were not compared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21650">
        <source>The settings file %1 is not a regular file. It is neither read nor replaced: the program starts with the default settings and does not save them this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21651">
        <source>The settings file %1 is larger than %2 MB. It is neither read nor replaced: the program starts with the default settings and does not save them this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21652">
        <source>The settings file %1 cannot be read (%2). It is neither read nor replaced: the program starts with the default settings and does not save them this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21653">
        <source>The settings could not be saved to %1 (%2). The changes made in this session are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21654">
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21600">
        <source>Its name does not end in .txt, .csv or .json, which choose the format of the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21700">
        <source>The language module %1 is larger than %2 MB, more than any language module needs, and is not read.

The built-in English texts are used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21701">
        <source>The language module %1 is damaged and cannot be used.

The built-in English texts are used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21702">
        <source>The language module %1 cannot be read: %2

The built-in English texts are used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32771">
        <source>Report to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32772">
        <source>Save report as ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32773">
        <source>Edit as text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32774">
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32775">
        <source>Edit file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32776">
        <source>Refresh list&#x9;F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32779">
        <source>Print report</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32780">
        <source>Print report with grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32781">
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32782">
        <source>Run statistic&#x9;(F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="61703">
        <source>Failed to launch help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="61705">
        <source>Command failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="61712">
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="61714">
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21850">
        <source>no keywords to search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21851">
        <source>no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21852">
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21853">
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21854">
        <source>no text before the end-of-file byte 0x1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21855">
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21856">
        <source>%1; see %2 --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21857">
        <source>--compare needs -Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21858">
        <source>-Q was given without a file to analyse, and no window can be shown here</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21859">
        <source> (an argument starting with '-' is read as a switch; put -- before a file name that starts with '-')</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21860">
        <source>no window can be shown here (no display, or the offscreen or minimal platform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21861">
        <source>%1; to write a report without a window use: %2 FILE -R REPORT -Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21862">
        <source>the window part of the program (%1) cannot be loaded%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21863">
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21864">
        <source>--mode takes any, phrase or joined, not '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21865">
        <source>--jobs takes a number of threads from 1 up, not '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21866">
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message id="21868">
        <source>%1: no entry point</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21869">
        <source>not an address: %1</source>
        <translation type="unfinished"></translation>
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
  --stop-words on|off  on (default): leave out phrases that begin
                   or end with a stop word of the language; off: list
                   them too
A phrase stays within one part of the page and ends at sentence
punctuation and at every tag but the inline text tags. Percent is the
density: Count x N per 100 words of the document.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22101">
        <source>--length takes a phrase length from 2 to 5, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22102">
        <source>--min-count takes a number from 1 to 1000000, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22103">
        <source>--language takes a language tag such as de or pt-BR, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22104">
        <source>--stop-words takes on or off, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22105">
        <source>--phrases needs a FILE and -Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22106">
        <source>Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22107">
        <source>$$ total phrases count $$</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22108">
        <source> (language: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22109">
        <source>Language: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22110">
        <source>given on the command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22111">
        <source>from the page&apos;s lang attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22112">
        <source>the Default language setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22113">
        <source>the language of the user&apos;s locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22114">
        <source>English, as nothing named a language</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22115">
        <source>Stop words: none for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22116">
        <source>Stop words: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22117">
        <source>Phrases that begin or end with a stop word are listed too</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22118">
        <source>Word forms: not grouped, Snowball has no stemmer for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22119">
        <source>Word forms: grouped by Snowball&apos;s stemmer for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22120">
        <source>Phrases of %1 words seen at least %2 times: %3 listed of %4 distinct</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22121">
        <source>Percent: the share of the document&apos;s words the phrase covers, Count x %1 / %2 words x 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22122">
        <source>the stop-word list %1 was not read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22123">
        <source>larger than 16 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22124">
        <source>%1 needs --phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22125">
        <source>Stop words hidden: %1 rows (%2 stop words of the language %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22126">
        <source>       %1 --phrases [--length N] [--min-count K] [--language TAG]
             [--stop-words on|off] FILE -R REPORT -Q
</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22130">
        <source>Phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22131">
        <source>&amp;Words per phrase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22132">
        <source>&amp;Minimum count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22133">
        <source>&amp;Stop-word edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22134">
        <source>Phrase results</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22135">
        <source>Default language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22136">
        <source>Edit stop &amp;words…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22137">
        <source>&amp;Group word forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22138">
        <source>Hide stop &amp;words</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22139">
        <source>The stop-word list %1 could not be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22140">
        <source>A language tag such as de or pt-BR; empty: the language of your locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22150">
        <source>Page patterns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22151">
        <source>The file names a folder added on the Compare page stands for, separated by ';': * stands for any characters, ? for one</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22152">
        <source>Please enter at least one page pattern, such as *.html. Patterns are separated by ';' and match file names, so they hold no '/'.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22170">
        <source>line %2 of the stop-word list %1 is not UTF-8 text: its word matches only the same bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22171">
        <source>Word forms: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22001">
        <source>unknown check %1 (rules: title, description, heading, first-words=N, alt, density=MIN-MAX, unique-title)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22002">
        <source>wrong density range %1: density=MIN-MAX in percent, 0 &lt;= MIN &lt;= MAX, such as density=0.5-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22003">
        <source>wrong word count %1: first-words=N with N from 1, such as first-words=100</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22004">
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22005">
        <source>first at word %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22006">
        <source>also in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22007">
        <source>%1 needs --compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22008">
        <source>%1: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22009">
        <source>Checks = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22010">
        <source>Failed checks: %1 of %2 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22012">
        <source>%1: folder not readable, skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22013">
        <source>%1: no pages (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22070">
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22071">
        <source>Failed &amp;checks only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22072">
        <source>Show only the pages that fail one of the stored keyword checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22073">
        <source>also in %1 and %2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22020">
        <source>Add every page under a folder and its subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22021">
        <source>Add fo&amp;lder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22022">
        <source>Chec&amp;ks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22023">
        <source>
%1 of the selected files are already listed and were not added.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22024">
        <source>The folder &lt;%1&gt; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22025">
        <source>The folder &lt;%1&gt; holds no pages (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22026">
        <source>These folders could not be read and were skipped:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22027">
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22030">
        <source>Checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22031">
        <source>Rules for the keywords. Saved and copied reports name every page that breaks a ticked rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22032">
        <source>The keywords occur in the &amp;title</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22033">
        <source>... in the meta &amp;description</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22034">
        <source>... in a &amp;heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22035">
        <source>... within the &amp;first words of the body:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22036">
        <source>... in an image&apos;s &amp;alternate text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22037">
        <source>The keyword &amp;density lies within</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22038">
        <source>At most one listed page has the keywords in its title (&amp;competing pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22039">
        <source>words</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22040">
        <source>percent (MIN-MAX)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
