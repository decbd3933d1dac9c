<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>tarvenock::CoreTexts</name>
    <message>
        <source> Ready...</source>
        <translation> Prêt...</translation>
    </message>
    <message>
        <source> Result...</source>
        <translation> Résultat...</translation>
    </message>
    <message>
        <source> Adding...</source>
        <translation> Addition...</translation>
    </message>
    <message>
        <source> Subtracting...</source>
        <translation> Soustraction...</translation>
    </message>
    <message>
        <source> Multiplying...</source>
        <translation> Multiplication...</translation>
    </message>
    <message>
        <source> Dividing...</source>
        <translation> Division...</translation>
    </message>
    <message>
        <source> Once more...</source>
        <translation> Encore une fois...</translation>
    </message>
    <message>
        <source> Start again !...</source>
        <translation> Recommencez&#xa0;!...</translation>
    </message>
    <message>
        <source> Kept tape unreadable, set aside...</source>
        <translation> Bande gardée illisible, mise de côté...</translation>
    </message>
    <message>
        <source> Tape not kept: cannot write...</source>
        <translation> Bande non gardée : écriture impossible...</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Oui</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Non</translation>
    </message>
    <message>
        <source>Save this base time ?</source>
        <translation>Enregistrer cet horaire de base&#xa0;?</translation>
    </message>
    <message>
        <source>Delete this base time ?</source>
        <translation>Supprimer cet horaire de base&#xa0;?</translation>
    </message>
    <message>
        <source>The droplist must have<byte value="xd"/>
a value at least</source>
        <translation>La liste doit garder<byte value="xd"/>
au moins une valeur</translation>
    </message>
    <message>
        <source>You have to ask for the result<byte value="xd"/>
of your purcent operation<byte value="xd"/>
before any other operation !!!</source>
        <translation>Vous devez demander le résultat<byte value="xd"/>
de votre calcul de pourcentage<byte value="xd"/>
avant toute autre opération&#xa0;!!!</translation>
    </message>
    <message>
        <source>Invalid data for that operation...</source>
        <translation>Données incorrectes pour cette opération...</translation>
    </message>
    <message>
        <source>Multiply hours by hours is forbidden...</source>
        <translation>Multiplier des heures par des heures est interdit...</translation>
    </message>
    <message>
        <source>Division operator is forbidden <byte value="xd"/>
with a purcent operation...</source>
        <translation>La division est interdite<byte value="xd"/>
avec un pourcentage...</translation>
    </message>
    <message>
        <source>You must enter an hour<byte value="xd"/>
between 0h00 and 23h59 !!</source>
        <translation>Vous devez saisir une heure<byte value="xd"/>
entre 0h00 et 23h59&#xa0;!!</translation>
    </message>
    <message>
        <source>Full or readonly drive :<byte value="xd"/>
can&apos;t save your settings.</source>
        <translation>Disque plein ou en lecture seule&#xa0;:<byte value="xd"/>
impossible d’enregistrer vos préférences.</translation>
    </message>
    <message>
        <source>Save your settings ?</source>
        <translation>Enregistrer vos préférences&#xa0;?</translation>
    </message>
    <message>
        <source>First you have to tape a data to convert !</source>
        <translation>Vous devez d’abord taper une valeur à convertir&#xa0;!</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The printout could not be made</source>
        <translation>L’impression n’a pas pu se faire</translation>
    </message>
    <message>
        <source>The printout is incomplete</source>
        <translation>L’impression est incomplète</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; can&apos;t be used<byte value="xd"/>
to enter valid hours or numbers.</source>
        <translation>Le caractère «&#xa0;%1&#xa0;» ne peut pas servir<byte value="xd"/>
à saisir des heures ou des nombres valides.</translation>
    </message>
    <message>
        <source>Can&apos;t save the tape in %1 :<byte value="xd"/>
%2.</source>
        <translation>Impossible d’enregistrer la bande dans %1&#xa0;:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Timesheet, %1</source>
        <translation>Relevé d’heures, %1</translation>
    </message>
    <message>
        <source>Subtotal: %1</source>
        <translation>Sous-total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Base time: %1</source>
        <translation>Horaire de base&#xa0;: %1</translation>
    </message>
    <message>
        <source>Gap: %1 (reached)</source>
        <translation>Écart&#xa0;: %1 (atteint)</translation>
    </message>
    <message>
        <source>Gap: %1 (short)</source>
        <translation>Écart&#xa0;: %1 (non atteint)</translation>
    </message>
    <message>
        <source>Can&apos;t print the tape :<byte value="xd"/>
the printing module is missing<byte value="xd"/>
or can&apos;t be loaded.</source>
        <translation>Impossible d’imprimer la bande&#xa0;:<byte value="xd"/>
le module d’impression est absent<byte value="xd"/>
ou ne peut pas être chargé.</translation>
    </message>
    <message>
        <source> Kept tape unreadable: tape not kept...</source>
        <translation> Bande gardée illisible : bande non gardée...</translation>
    </message>
    <message>
        <source> Tape too large to keep: the last kept stays...</source>
        <translation> Bande trop longue pour être gardée : la dernière gardée reste...</translation>
    </message>
</context>
<context>
    <name>tarvenock::GapBox</name>
    <message>
        <source>Gap box</source>
        <translation>Cadre de l’écart</translation>
    </message>
    <message>
        <source>Gap management</source>
        <translation>Gestion de l’écart</translation>
    </message>
    <message>
        <source>Show the gap</source>
        <translation>Afficher l’écart</translation>
    </message>
    <message>
        <source>Gap display switch</source>
        <translation>Affichage de l’écart</translation>
    </message>
    <message>
        <source>Base time</source>
        <translation>Horaire de base</translation>
    </message>
    <message>
        <source>Gap : </source>
        <translation>Écart&#xa0;: </translation>
    </message>
    <message>
        <source>Gap to the base time</source>
        <translation>Écart à l’horaire de base</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>, short</source>
        <translation>, non atteint</translation>
    </message>
    <message>
        <source>, reached</source>
        <translation>, atteint</translation>
    </message>
</context>
<context>
    <name>tarvenock::HelpViewer</name>
    <message>
        <source>Tarvenock Help</source>
        <translation>Aide de Tarvenock</translation>
    </message>
    <message>
        <source>Tarvenock help</source>
        <translation>Aide de Tarvenock</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Help is not available&lt;/h3&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be found.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;L’aide n’est pas disponible&lt;/h3&gt;&lt;p&gt;Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; est introuvable.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tarvenock::PaintPrintout</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtFontChooser</name>
    <message>
        <source>Colour...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Couleur de la police</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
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
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtTapeOutputs</name>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save tape as</source>
        <translation>Enregistrer la bande sous</translation>
    </message>
    <message>
        <source>Tarvenock tape</source>
        <translation>Bande Tarvenock</translation>
    </message>
    <message>
        <source>Print tape</source>
        <translation>Imprimer la bande</translation>
    </message>
</context>
<context>
    <name>tarvenock::TAboutBox</name>
    <message>
        <source>About Tarvenock</source>
        <translation>À propos de Tarvenock</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Product : Tarvenock</source>
        <translation>Produit&#xa0;: Tarvenock</translation>
    </message>
    <message>
        <source>Executable : </source>
        <translation>Exécutable&#xa0;: </translation>
    </message>
    <message>
        <source>Written by the Tarvenock developers for everyone who counts hours.</source>
        <translation>Écrit par l’équipe de Tarvenock pour tous ceux qui comptent leurs heures.</translation>
    </message>
    <message>
        <source>Thanks to everyone who tried it out and sent ideas and corrections.</source>
        <translation>Merci à tous ceux qui l’ont essayé et ont envoyé idées et corrections.</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>À propos de l’auteur</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tarvenock::TCalculette</name>
    <message>
        <source>Calculating tape</source>
        <translation>Bande de calcul</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Opération en attente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Subtotal box</source>
        <translation>Cadre du sous-total</translation>
    </message>
    <message>
        <source>Current subtotal</source>
        <translation>Sous-total en cours</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>Clear the calculating area</source>
        <translation>Effacer la zone de calcul</translation>
    </message>
    <message>
        <source>Cle&amp;ar last</source>
        <translation>Effacer la &amp;dernière</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Clear the last operation</source>
        <translation>Effacer la dernière opération</translation>
    </message>
    <message>
        <source>Con&amp;versions...</source>
        <translation>&amp;Conversions...</translation>
    </message>
    <message>
        <source>Conversions between hours &apos;xxhxx&apos; and hours &apos;xx,xx&apos;</source>
        <translation>Conversions entre heures «&#xa0;xxhxx&#xa0;» et heures «&#xa0;xx,xx&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Durations...</source>
        <translation>D&amp;urées...</translation>
    </message>
    <message>
        <source>Calculate the duration of a work</source>
        <translation>Calculer la durée d’un travail</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Calculator commands</source>
        <translation>Commandes de la calculette</translation>
    </message>
    <message>
        <source>Sa&amp;ve tape as...</source>
        <translation>&amp;Enregistrer la bande sous...</translation>
    </message>
    <message>
        <source>C&amp;opy tape</source>
        <translation>C&amp;opier la bande</translation>
    </message>
    <message>
        <source>&amp;Print tape...</source>
        <translation>&amp;Imprimer la bande...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1, last %2</source>
        <translation>%1, dernière&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not kept</source>
        <translation>Non gardée</translation>
    </message>
    <message>
        <source>Tape not kept</source>
        <translation>Bande non gardée</translation>
    </message>
    <message>
        <source>The tape will be lost when the program ends</source>
        <translation>La bande sera perdue à la fin du programme</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormConv</name>
    <message>
        <source>Conversions</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Convert :</source>
        <translation>Convertir&#xa0;:</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Result :</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Launch conversion</source>
        <translation>Lancer la conversion</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormDuree</name>
    <message>
        <source>Enter a &apos;24-hours&apos; format hours and minutes</source>
        <translation>Saisissez des heures et des minutes au format 24 heures</translation>
    </message>
    <message>
        <source>Duration of a work</source>
        <translation>Durée d’un travail</translation>
    </message>
    <message>
        <source>Start : </source>
        <translation>Début&#xa0;: </translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ending day :</source>
        <translation>Jour de fin&#xa0;:</translation>
    </message>
    <message>
        <source>D+</source>
        <translation>J+</translation>
    </message>
    <message>
        <source>Ending day, days after the start</source>
        <translation>Jour de fin, en jours après le début</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Calculate the duration between &apos;Sart&apos; and &apos;End&apos; hours</source>
        <translation>Calculer la durée entre les heures «&#xa0;Début&#xa0;» et «&#xa0;Fin&#xa0;»</translation>
    </message>
    <message>
        <source>Send the result to calculator</source>
        <translation>Envoyer le résultat à la calculette</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormPrefs</name>
    <message>
        <source>Settings</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Colors/Font </source>
        <translation>Couleurs/Police </translation>
    </message>
    <message>
        <source>Calculating area...</source>
        <translation>Zone de calcul...</translation>
    </message>
    <message>
        <source>Tools panels...</source>
        <translation>Panneaux d’outils...</translation>
    </message>
    <message>
        <source>Calculator&apos;s font...</source>
        <translation>Police de la bande...</translation>
    </message>
    <message>
        <source>Formats </source>
        <translation>Formats </translation>
    </message>
    <message>
        <source>Numbers display</source>
        <translation>Affichage des nombres</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 décimales</translation>
    </message>
    <message>
        <source>Precisions 1/3 &amp;&amp; 2/3</source>
        <translation>Précision 1/3 &amp;&amp; 2/3</translation>
    </message>
    <message>
        <source>Precisions 1/3 &amp; 2/3</source>
        <translation>Précision 1/3 &amp; 2/3</translation>
    </message>
    <message>
        <source>Virtual numpad</source>
        <translation>Pavé numérique virtuel</translation>
    </message>
    <message>
        <source> Default  </source>
        <translation> Défaut  </translation>
    </message>
    <message>
        <source>Calculating area</source>
        <translation>Zone de calcul</translation>
    </message>
    <message>
        <source>Tools panels</source>
        <translation>Panneaux d’outils</translation>
    </message>
    <message>
        <source>Calculator&apos;s font</source>
        <translation>Police de la bande</translation>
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
