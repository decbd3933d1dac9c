<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tarvenock::CoreTexts</name>
    <message>
        <source> Ready...</source>
        <translation> Bereit...</translation>
    </message>
    <message>
        <source> Result...</source>
        <translation> Ergebnis...</translation>
    </message>
    <message>
        <source> Adding...</source>
        <translation> Addition...</translation>
    </message>
    <message>
        <source> Subtracting...</source>
        <translation> Subtraktion...</translation>
    </message>
    <message>
        <source> Multiplying...</source>
        <translation> Multiplikation...</translation>
    </message>
    <message>
        <source> Dividing...</source>
        <translation> Division...</translation>
    </message>
    <message>
        <source> Once more...</source>
        <translation> Noch einmal...</translation>
    </message>
    <message>
        <source> Start again !...</source>
        <translation> Von vorn!...</translation>
    </message>
    <message>
        <source> Kept tape unreadable, set aside...</source>
        <translation> Gespeichertes Band unlesbar, beiseitegelegt...</translation>
    </message>
    <message>
        <source> Tape not kept: cannot write...</source>
        <translation> Band nicht gespeichert: nicht beschreibbar...</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Ein</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Aus</translation>
    </message>
    <message>
        <source>Save this base time ?</source>
        <translation>Diese Sollzeit speichern?</translation>
    </message>
    <message>
        <source>Delete this base time ?</source>
        <translation>Diese Sollzeit löschen?</translation>
    </message>
    <message>
        <source>The droplist must have<byte value="xd"/>
a value at least</source>
        <translation>Die Liste muss mindestens<byte value="xd"/>
einen Wert behalten</translation>
    </message>
    <message>
        <source>You have to ask for the result<byte value="xd"/>
of your purcent operation<byte value="xd"/>
before any other operation !!!</source>
        <translation>Sie müssen das Ergebnis<byte value="xd"/>
Ihrer Prozentrechnung abfragen,<byte value="xd"/>
bevor Sie weiterrechnen!!!</translation>
    </message>
    <message>
        <source>Invalid data for that operation...</source>
        <translation>Ungültige Daten für diese Operation...</translation>
    </message>
    <message>
        <source>Multiply hours by hours is forbidden...</source>
        <translation>Stunden mal Stunden ist nicht erlaubt...</translation>
    </message>
    <message>
        <source>Division operator is forbidden <byte value="xd"/>
with a purcent operation...</source>
        <translation>Die Division ist nicht erlaubt<byte value="xd"/>
bei einer Prozentrechnung...</translation>
    </message>
    <message>
        <source>You must enter an hour<byte value="xd"/>
between 0h00 and 23h59 !!</source>
        <translation>Sie müssen eine Uhrzeit<byte value="xd"/>
zwischen 0h00 und 23h59 eingeben!!</translation>
    </message>
    <message>
        <source>Full or readonly drive :<byte value="xd"/>
can&apos;t save your settings.</source>
        <translation>Datenträger voll oder schreibgeschützt:<byte value="xd"/>
Ihre Einstellungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save your settings ?</source>
        <translation>Ihre Einstellungen speichern?</translation>
    </message>
    <message>
        <source>First you have to tape a data to convert !</source>
        <translation>Sie müssen zuerst einen Wert zum Umrechnen eingeben!</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The printout could not be made</source>
        <translation>Der Ausdruck konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The printout is incomplete</source>
        <translation>Der Ausdruck ist unvollständig</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; can&apos;t be used<byte value="xd"/>
to enter valid hours or numbers.</source>
        <translation>Das Zeichen „%1“ kann nicht dazu dienen,<byte value="xd"/>
gültige Stunden oder Zahlen einzugeben.</translation>
    </message>
    <message>
        <source>Can&apos;t save the tape in %1 :<byte value="xd"/>
%2.</source>
        <translation>Das Band kann nicht in %1 gespeichert werden:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Timesheet, %1</source>
        <translation>Stundenzettel, %1</translation>
    </message>
    <message>
        <source>Subtotal: %1</source>
        <translation>Zwischensumme: %1</translation>
    </message>
    <message>
        <source>Base time: %1</source>
        <translation>Sollzeit: %1</translation>
    </message>
    <message>
        <source>Gap: %1 (reached)</source>
        <translation>Differenz: %1 (erreicht)</translation>
    </message>
    <message>
        <source>Gap: %1 (short)</source>
        <translation>Differenz: %1 (nicht erreicht)</translation>
    </message>
    <message>
        <source>Can&apos;t print the tape :<byte value="xd"/>
the printing module is missing<byte value="xd"/>
or can&apos;t be loaded.</source>
        <translation>Das Band kann nicht gedruckt werden:<byte value="xd"/>
das Druckmodul fehlt<byte value="xd"/>
oder kann nicht geladen werden.</translation>
    </message>
    <message>
        <source> Kept tape unreadable: tape not kept...</source>
        <translation> Gespeichertes Band unlesbar: Band nicht gespeichert...</translation>
    </message>
    <message>
        <source> Tape too large to keep: the last kept stays...</source>
        <translation> Band zu groß zum Speichern: das zuletzt gespeicherte bleibt...</translation>
    </message>
</context>
<context>
    <name>tarvenock::GapBox</name>
    <message>
        <source>Gap box</source>
        <translation>Feld der Differenz</translation>
    </message>
    <message>
        <source>Gap management</source>
        <translation>Differenzanzeige</translation>
    </message>
    <message>
        <source>Show the gap</source>
        <translation>Differenz anzeigen</translation>
    </message>
    <message>
        <source>Gap display switch</source>
        <translation>Schalter der Differenzanzeige</translation>
    </message>
    <message>
        <source>Base time</source>
        <translation>Sollzeit</translation>
    </message>
    <message>
        <source>Gap : </source>
        <translation>Differenz: </translation>
    </message>
    <message>
        <source>Gap to the base time</source>
        <translation>Differenz zur Sollzeit</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>, short</source>
        <translation>, nicht erreicht</translation>
    </message>
    <message>
        <source>, reached</source>
        <translation>, erreicht</translation>
    </message>
</context>
<context>
    <name>tarvenock::HelpViewer</name>
    <message>
        <source>Tarvenock Help</source>
        <translation>Tarvenock-Hilfe</translation>
    </message>
    <message>
        <source>Tarvenock help</source>
        <translation>Tarvenock-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Help is not available&lt;/h3&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be found.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Die Hilfe ist nicht verfügbar&lt;/h3&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tarvenock::PaintPrintout</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtFontChooser</name>
    <message>
        <source>Colour...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtMessageDialogs</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtTapeOutputs</name>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save tape as</source>
        <translation>Band speichern unter</translation>
    </message>
    <message>
        <source>Tarvenock tape</source>
        <translation>Tarvenock-Band</translation>
    </message>
    <message>
        <source>Print tape</source>
        <translation>Band drucken</translation>
    </message>
</context>
<context>
    <name>tarvenock::TAboutBox</name>
    <message>
        <source>About Tarvenock</source>
        <translation>Über Tarvenock</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Product : Tarvenock</source>
        <translation>Produkt: Tarvenock</translation>
    </message>
    <message>
        <source>Executable : </source>
        <translation>Programmdatei: </translation>
    </message>
    <message>
        <source>Written by the Tarvenock developers for everyone who counts hours.</source>
        <translation>Geschrieben vom Tarvenock-Team für alle, die ihre Stunden zählen.</translation>
    </message>
    <message>
        <source>Thanks to everyone who tried it out and sent ideas and corrections.</source>
        <translation>Danke an alle, die es ausprobiert und Ideen und Korrekturen geschickt haben.</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>Über den Autor</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>tarvenock::TCalculette</name>
    <message>
        <source>Calculating tape</source>
        <translation>Rechenband</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Anstehende Rechenart</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Subtotal box</source>
        <translation>Feld der Zwischensumme</translation>
    </message>
    <message>
        <source>Current subtotal</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Alles löschen</translation>
    </message>
    <message>
        <source>Clear the calculating area</source>
        <translation>Den Rechenbereich löschen</translation>
    </message>
    <message>
        <source>Cle&amp;ar last</source>
        <translation>&amp;Letzte löschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Clear the last operation</source>
        <translation>Die letzte Operation löschen</translation>
    </message>
    <message>
        <source>Con&amp;versions...</source>
        <translation>&amp;Umrechnungen...</translation>
    </message>
    <message>
        <source>Conversions between hours &apos;xxhxx&apos; and hours &apos;xx,xx&apos;</source>
        <translation>Umrechnungen zwischen Stunden „xxhxx“ und Stunden „xx,xx“</translation>
    </message>
    <message>
        <source>&amp;Durations...</source>
        <translation>Dau&amp;er...</translation>
    </message>
    <message>
        <source>Calculate the duration of a work</source>
        <translation>Die Dauer einer Arbeit berechnen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Heutiges Datum</translation>
    </message>
    <message>
        <source>Calculator commands</source>
        <translation>Befehle des Rechners</translation>
    </message>
    <message>
        <source>Sa&amp;ve tape as...</source>
        <translation>Band speichern &amp;unter...</translation>
    </message>
    <message>
        <source>C&amp;opy tape</source>
        <translation>Band &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Print tape...</source>
        <translation>Band &amp;drucken...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1, last %2</source>
        <translation>%1, letzte: %2</translation>
    </message>
    <message>
        <source>Not kept</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Tape not kept</source>
        <translation>Band nicht gespeichert</translation>
    </message>
    <message>
        <source>The tape will be lost when the program ends</source>
        <translation>Das Band geht verloren, wenn das Programm endet</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormConv</name>
    <message>
        <source>Conversions</source>
        <translation>Umrechnungen</translation>
    </message>
    <message>
        <source>Convert :</source>
        <translation>Umrechnen:</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Result :</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Launch conversion</source>
        <translation>Umrechnung starten</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormDuree</name>
    <message>
        <source>Enter a &apos;24-hours&apos; format hours and minutes</source>
        <translation>Geben Sie Stunden und Minuten im 24-Stunden-Format ein</translation>
    </message>
    <message>
        <source>Duration of a work</source>
        <translation>Dauer einer Arbeit</translation>
    </message>
    <message>
        <source>Start : </source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Ending day :</source>
        <translation>Endtag:</translation>
    </message>
    <message>
        <source>D+</source>
        <translation>T+</translation>
    </message>
    <message>
        <source>Ending day, days after the start</source>
        <translation>Endtag, in Tagen nach dem Beginn</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Calculate the duration between &apos;Sart&apos; and &apos;End&apos; hours</source>
        <translation>Die Dauer zwischen den Zeiten „Beginn“ und „Ende“ berechnen</translation>
    </message>
    <message>
        <source>Send the result to calculator</source>
        <translation>Ergebnis an den Rechner senden</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormPrefs</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Colors/Font </source>
        <translation>Farben/Schrift </translation>
    </message>
    <message>
        <source>Calculating area...</source>
        <translation>Rechenbereich...</translation>
    </message>
    <message>
        <source>Tools panels...</source>
        <translation>Werkzeugfelder...</translation>
    </message>
    <message>
        <source>Calculator&apos;s font...</source>
        <translation>Schrift des Bandes...</translation>
    </message>
    <message>
        <source>Formats </source>
        <translation>Formate </translation>
    </message>
    <message>
        <source>Numbers display</source>
        <translation>Zahlenanzeige</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 Dezimalstellen</translation>
    </message>
    <message>
        <source>Precisions 1/3 &amp;&amp; 2/3</source>
        <translation>Genauigkeit 1/3 &amp;&amp; 2/3</translation>
    </message>
    <message>
        <source>Precisions 1/3 &amp; 2/3</source>
        <translation>Genauigkeit 1/3 &amp; 2/3</translation>
    </message>
    <message>
        <source>Virtual numpad</source>
        <translation>Virtueller Num-Block</translation>
    </message>
    <message>
        <source> Default  </source>
        <translation> Vorgaben  </translation>
    </message>
    <message>
        <source>Calculating area</source>
        <translation>Rechenbereich</translation>
    </message>
    <message>
        <source>Tools panels</source>
        <translation>Werkzeugfelder</translation>
    </message>
    <message>
        <source>Calculator&apos;s font</source>
        <translation>Schrift des Bandes</translation>
    </message>
</context>
<context>
    <name>tarvenock::ToolWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
