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
    <message id="1001">
        <source>List of words found and their statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1021">
        <source>Recalculate the statistic</source>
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
    <message id="1050">
        <source>Print report without grids (Press the menu button for grids)</source>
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
    <message id="1069">
        <source>The version of the language module does not match the version of this program.

The built-in English texts are used instead. The latest release with its language modules is available at https://www.brellix.example/zumvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1087">
        <source>Print Preview</source>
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
    <message id="61703">
        <source>Failed to launch help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="61705">
        <source>Command failed.</source>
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
    <message id="21032">
        <source>It is the document being analysed; a report is never written over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21031">
        <source>Zumvo Help</source>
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
</context>
</TS>
