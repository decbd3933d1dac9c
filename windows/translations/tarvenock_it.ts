<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>tarvenock::CoreTexts</name>
    <message>
        <source> Ready...</source>
        <translation> Pronto...</translation>
    </message>
    <message>
        <source> Result...</source>
        <translation> Risultato...</translation>
    </message>
    <message>
        <source> Adding...</source>
        <translation> Addizione...</translation>
    </message>
    <message>
        <source> Subtracting...</source>
        <translation> Sottrazione...</translation>
    </message>
    <message>
        <source> Multiplying...</source>
        <translation> Moltiplicazione...</translation>
    </message>
    <message>
        <source> Dividing...</source>
        <translation> Divisione...</translation>
    </message>
    <message>
        <source> Once more...</source>
        <translation> Ancora una volta...</translation>
    </message>
    <message>
        <source> Start again !...</source>
        <translation> Ricominci!...</translation>
    </message>
    <message>
        <source> Kept tape unreadable, set aside...</source>
        <translation> Nastro salvato illeggibile, messo da parte...</translation>
    </message>
    <message>
        <source> Tape not kept: cannot write...</source>
        <translation> Nastro non salvato: scrittura impossibile...</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Sì</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> No</translation>
    </message>
    <message>
        <source>Save this base time ?</source>
        <translation>Salvare questo orario base?</translation>
    </message>
    <message>
        <source>Delete this base time ?</source>
        <translation>Eliminare questo orario base?</translation>
    </message>
    <message>
        <source>The droplist must have<byte value="xd"/>
a value at least</source>
        <translation>L’elenco deve conservare<byte value="xd"/>
almeno un valore</translation>
    </message>
    <message>
        <source>You have to ask for the result<byte value="xd"/>
of your purcent operation<byte value="xd"/>
before any other operation !!!</source>
        <translation>Deve chiedere il risultato<byte value="xd"/>
del calcolo di percentuale<byte value="xd"/>
prima di qualsiasi altra operazione!!!</translation>
    </message>
    <message>
        <source>Invalid data for that operation...</source>
        <translation>Dati non validi per questa operazione...</translation>
    </message>
    <message>
        <source>Multiply hours by hours is forbidden...</source>
        <translation>Non è consentito moltiplicare ore per ore...</translation>
    </message>
    <message>
        <source>Division operator is forbidden <byte value="xd"/>
with a purcent operation...</source>
        <translation>La divisione non è consentita<byte value="xd"/>
con una percentuale...</translation>
    </message>
    <message>
        <source>You must enter an hour<byte value="xd"/>
between 0h00 and 23h59 !!</source>
        <translation>Deve inserire un’ora<byte value="xd"/>
tra 0h00 e 23h59!!</translation>
    </message>
    <message>
        <source>Full or readonly drive :<byte value="xd"/>
can&apos;t save your settings.</source>
        <translation>Disco pieno o di sola lettura:<byte value="xd"/>
impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Save your settings ?</source>
        <translation>Salvare le impostazioni?</translation>
    </message>
    <message>
        <source>First you have to tape a data to convert !</source>
        <translation>Deve prima digitare un valore da convertire!</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>The printout could not be made</source>
        <translation>Non è stato possibile stampare</translation>
    </message>
    <message>
        <source>The printout is incomplete</source>
        <translation>La stampa è incompleta</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; can&apos;t be used<byte value="xd"/>
to enter valid hours or numbers.</source>
        <translation>Il carattere “%1” non può servire<byte value="xd"/>
a inserire ore o numeri validi.</translation>
    </message>
    <message>
        <source>Can&apos;t save the tape in %1 :<byte value="xd"/>
%2.</source>
        <translation>Impossibile salvare il nastro in %1:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Timesheet, %1</source>
        <translation>Foglio ore, %1</translation>
    </message>
    <message>
        <source>Subtotal: %1</source>
        <translation>Subtotale: %1</translation>
    </message>
    <message>
        <source>Base time: %1</source>
        <translation>Orario base: %1</translation>
    </message>
    <message>
        <source>Gap: %1 (reached)</source>
        <translation>Scarto: %1 (raggiunto)</translation>
    </message>
    <message>
        <source>Gap: %1 (short)</source>
        <translation>Scarto: %1 (non raggiunto)</translation>
    </message>
    <message>
        <source>Can&apos;t print the tape :<byte value="xd"/>
the printing module is missing<byte value="xd"/>
or can&apos;t be loaded.</source>
        <translation>Impossibile stampare il nastro:<byte value="xd"/>
il modulo di stampa manca<byte value="xd"/>
o non può essere caricato.</translation>
    </message>
    <message>
        <source> Kept tape unreadable: tape not kept...</source>
        <translation> Nastro salvato illeggibile: nastro non salvato...</translation>
    </message>
    <message>
        <source> Tape too large to keep: the last kept stays...</source>
        <translation> Nastro troppo grande da salvare: resta l’ultimo salvato...</translation>
    </message>
</context>
<context>
    <name>tarvenock::GapBox</name>
    <message>
        <source>Gap box</source>
        <translation>Riquadro dello scarto</translation>
    </message>
    <message>
        <source>Gap management</source>
        <translation>Gestione dello scarto</translation>
    </message>
    <message>
        <source>Show the gap</source>
        <translation>Mostra lo scarto</translation>
    </message>
    <message>
        <source>Gap display switch</source>
        <translation>Interruttore dello scarto</translation>
    </message>
    <message>
        <source>Base time</source>
        <translation>Orario base</translation>
    </message>
    <message>
        <source>Gap : </source>
        <translation>Scarto: </translation>
    </message>
    <message>
        <source>Gap to the base time</source>
        <translation>Scarto dall’orario base</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>, short</source>
        <translation>, non raggiunto</translation>
    </message>
    <message>
        <source>, reached</source>
        <translation>, raggiunto</translation>
    </message>
</context>
<context>
    <name>tarvenock::HelpViewer</name>
    <message>
        <source>Tarvenock Help</source>
        <translation>Guida di Tarvenock</translation>
    </message>
    <message>
        <source>Tarvenock help</source>
        <translation>Guida di Tarvenock</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Help is not available&lt;/h3&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be found.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;La guida non è disponibile&lt;/h3&gt;&lt;p&gt;Il file della guida &lt;b&gt;%1&lt;/b&gt; non è stato trovato.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tarvenock::PaintPrintout</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtFontChooser</name>
    <message>
        <source>Colour...</source>
        <translation>Colore...</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtMessageDialogs</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtTapeOutputs</name>
    <message>
        <source>Text (*.txt)</source>
        <translation>Testo (*.txt)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save tape as</source>
        <translation>Salva il nastro come</translation>
    </message>
    <message>
        <source>Tarvenock tape</source>
        <translation>Nastro di Tarvenock</translation>
    </message>
    <message>
        <source>Print tape</source>
        <translation>Stampa il nastro</translation>
    </message>
</context>
<context>
    <name>tarvenock::TAboutBox</name>
    <message>
        <source>About Tarvenock</source>
        <translation>Informazioni su Tarvenock</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informazioni sul prodotto</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>Product : Tarvenock</source>
        <translation>Prodotto: Tarvenock</translation>
    </message>
    <message>
        <source>Executable : </source>
        <translation>Eseguibile: </translation>
    </message>
    <message>
        <source>Written by the Tarvenock developers for everyone who counts hours.</source>
        <translation>Scritto dal team di Tarvenock per tutti coloro che contano le proprie ore.</translation>
    </message>
    <message>
        <source>Thanks to everyone who tried it out and sent ideas and corrections.</source>
        <translation>Grazie a tutti coloro che l’hanno provato e hanno inviato idee e correzioni.</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>Sull’autore</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>tarvenock::TCalculette</name>
    <message>
        <source>Calculating tape</source>
        <translation>Nastro di calcolo</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Operazione in sospeso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Subtotal box</source>
        <translation>Riquadro del subtotale</translation>
    </message>
    <message>
        <source>Current subtotal</source>
        <translation>Subtotale attuale</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Cancella tutto</translation>
    </message>
    <message>
        <source>Clear the calculating area</source>
        <translation>Cancella l’area di calcolo</translation>
    </message>
    <message>
        <source>Cle&amp;ar last</source>
        <translation>Cancella l’&amp;ultima</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Clear the last operation</source>
        <translation>Cancella l’ultima operazione</translation>
    </message>
    <message>
        <source>Con&amp;versions...</source>
        <translation>C&amp;onversioni...</translation>
    </message>
    <message>
        <source>Conversions between hours &apos;xxhxx&apos; and hours &apos;xx,xx&apos;</source>
        <translation>Conversioni tra ore “xxhxx” e ore “xx,xx”</translation>
    </message>
    <message>
        <source>&amp;Durations...</source>
        <translation>&amp;Durate...</translation>
    </message>
    <message>
        <source>Calculate the duration of a work</source>
        <translation>Calcola la durata di un lavoro</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Guida...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Data di oggi</translation>
    </message>
    <message>
        <source>Calculator commands</source>
        <translation>Comandi della calcolatrice</translation>
    </message>
    <message>
        <source>Sa&amp;ve tape as...</source>
        <translation>&amp;Salva il nastro come...</translation>
    </message>
    <message>
        <source>C&amp;opy tape</source>
        <translation>C&amp;opia il nastro</translation>
    </message>
    <message>
        <source>&amp;Print tape...</source>
        <translation>Stam&amp;pa il nastro...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 riga</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 righe</translation>
    </message>
    <message>
        <source>%1, last %2</source>
        <translation>%1, ultima: %2</translation>
    </message>
    <message>
        <source>Not kept</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>Tape not kept</source>
        <translation>Nastro non salvato</translation>
    </message>
    <message>
        <source>The tape will be lost when the program ends</source>
        <translation>Il nastro andrà perso alla chiusura del programma</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormConv</name>
    <message>
        <source>Conversions</source>
        <translation>Conversioni</translation>
    </message>
    <message>
        <source>Convert :</source>
        <translation>Converti:</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Result :</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>Launch conversion</source>
        <translation>Avvia la conversione</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormDuree</name>
    <message>
        <source>Enter a &apos;24-hours&apos; format hours and minutes</source>
        <translation>Inserire ore e minuti nel formato 24 ore</translation>
    </message>
    <message>
        <source>Duration of a work</source>
        <translation>Durata di un lavoro</translation>
    </message>
    <message>
        <source>Start : </source>
        <translation>Inizio: </translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Ending day :</source>
        <translation>Al giorno:</translation>
    </message>
    <message>
        <source>D+</source>
        <translation>G+</translation>
    </message>
    <message>
        <source>Ending day, days after the start</source>
        <translation>Giorno finale, in giorni dopo l’inizio</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Calculate the duration between &apos;Sart&apos; and &apos;End&apos; hours</source>
        <translation>Calcola la durata tra le ore “Inizio” e “Fine”</translation>
    </message>
    <message>
        <source>Send the result to calculator</source>
        <translation>Invia il risultato alla calcolatrice</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Chiudi la finestra</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormPrefs</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Colors/Font </source>
        <translation>Aspetto </translation>
    </message>
    <message>
        <source>Calculating area...</source>
        <translation>Area di calcolo...</translation>
    </message>
    <message>
        <source>Tools panels...</source>
        <translation>Pannelli strumenti...</translation>
    </message>
    <message>
        <source>Calculator&apos;s font...</source>
        <translation>Carattere del nastro...</translation>
    </message>
    <message>
        <source>Formats </source>
        <translation>Formati </translation>
    </message>
    <message>
        <source>Numbers display</source>
        <translation>Visualizzazione numeri</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 decimali</translation>
    </message>
    <message>
        <source>Precisions 1/3 &amp;&amp; 2/3</source>
        <translation>Precisione 1/3 &amp;&amp; 2/3</translation>
    </message>
    <message>
        <source>Precisions 1/3 &amp; 2/3</source>
        <translation>Precisione 1/3 &amp; 2/3</translation>
    </message>
    <message>
        <source>Virtual numpad</source>
        <translation>Tastierino virtuale</translation>
    </message>
    <message>
        <source> Default  </source>
        <translation> Predefiniti  </translation>
    </message>
    <message>
        <source>Calculating area</source>
        <translation>Area di calcolo</translation>
    </message>
    <message>
        <source>Tools panels</source>
        <translation>Pannelli strumenti</translation>
    </message>
    <message>
        <source>Calculator&apos;s font</source>
        <translation>Carattere del nastro</translation>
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
