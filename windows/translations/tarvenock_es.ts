<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>tarvenock::CoreTexts</name>
    <message>
        <source> Ready...</source>
        <translation> Listo...</translation>
    </message>
    <message>
        <source> Result...</source>
        <translation> Resultado...</translation>
    </message>
    <message>
        <source> Adding...</source>
        <translation> Suma...</translation>
    </message>
    <message>
        <source> Subtracting...</source>
        <translation> Resta...</translation>
    </message>
    <message>
        <source> Multiplying...</source>
        <translation> Multiplicación...</translation>
    </message>
    <message>
        <source> Dividing...</source>
        <translation> División...</translation>
    </message>
    <message>
        <source> Once more...</source>
        <translation> Otra vez...</translation>
    </message>
    <message>
        <source> Start again !...</source>
        <translation> ¡Empiece de nuevo!...</translation>
    </message>
    <message>
        <source> Kept tape unreadable, set aside...</source>
        <translation> Cinta guardada ilegible, apartada...</translation>
    </message>
    <message>
        <source> Tape not kept: cannot write...</source>
        <translation> Cinta no guardada: no se puede escribir...</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Sí</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> No</translation>
    </message>
    <message>
        <source>Save this base time ?</source>
        <translation>¿Guardar este horario base?</translation>
    </message>
    <message>
        <source>Delete this base time ?</source>
        <translation>¿Eliminar este horario base?</translation>
    </message>
    <message>
        <source>The droplist must have<byte value="xd"/>
a value at least</source>
        <translation>La lista debe conservar<byte value="xd"/>
al menos un valor</translation>
    </message>
    <message>
        <source>You have to ask for the result<byte value="xd"/>
of your purcent operation<byte value="xd"/>
before any other operation !!!</source>
        <translation>¡Debe pedir el resultado<byte value="xd"/>
de su cálculo de porcentaje<byte value="xd"/>
antes de cualquier otra operación!!!</translation>
    </message>
    <message>
        <source>Invalid data for that operation...</source>
        <translation>Datos no válidos para esta operación...</translation>
    </message>
    <message>
        <source>Multiply hours by hours is forbidden...</source>
        <translation>No se permite multiplicar horas por horas...</translation>
    </message>
    <message>
        <source>Division operator is forbidden <byte value="xd"/>
with a purcent operation...</source>
        <translation>La división no está permitida<byte value="xd"/>
con un porcentaje...</translation>
    </message>
    <message>
        <source>You must enter an hour<byte value="xd"/>
between 0h00 and 23h59 !!</source>
        <translation>¡Debe introducir una hora<byte value="xd"/>
entre 0h00 y 23h59!!</translation>
    </message>
    <message>
        <source>Full or readonly drive :<byte value="xd"/>
can&apos;t save your settings.</source>
        <translation>Disco lleno o de solo lectura:<byte value="xd"/>
no se pueden guardar sus preferencias.</translation>
    </message>
    <message>
        <source>Save your settings ?</source>
        <translation>¿Guardar sus preferencias?</translation>
    </message>
    <message>
        <source>First you have to tape a data to convert !</source>
        <translation>¡Primero debe escribir un valor para convertir!</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The printout could not be made</source>
        <translation>No se pudo hacer la impresión</translation>
    </message>
    <message>
        <source>The printout is incomplete</source>
        <translation>La impresión está incompleta</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; can&apos;t be used<byte value="xd"/>
to enter valid hours or numbers.</source>
        <translation>El carácter “%1” no sirve<byte value="xd"/>
para introducir horas o números válidos.</translation>
    </message>
    <message>
        <source>Can&apos;t save the tape in %1 :<byte value="xd"/>
%2.</source>
        <translation>No se puede guardar la cinta en %1:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Timesheet, %1</source>
        <translation>Hoja de horas, %1</translation>
    </message>
    <message>
        <source>Subtotal: %1</source>
        <translation>Subtotal: %1</translation>
    </message>
    <message>
        <source>Base time: %1</source>
        <translation>Horario base: %1</translation>
    </message>
    <message>
        <source>Gap: %1 (reached)</source>
        <translation>Diferencia: %1 (alcanzado)</translation>
    </message>
    <message>
        <source>Gap: %1 (short)</source>
        <translation>Diferencia: %1 (no alcanzado)</translation>
    </message>
    <message>
        <source>Can&apos;t print the tape :<byte value="xd"/>
the printing module is missing<byte value="xd"/>
or can&apos;t be loaded.</source>
        <translation>No se puede imprimir la cinta:<byte value="xd"/>
falta el módulo de impresión<byte value="xd"/>
o no se puede cargar.</translation>
    </message>
    <message>
        <source> Kept tape unreadable: tape not kept...</source>
        <translation> Cinta guardada ilegible: cinta no guardada...</translation>
    </message>
    <message>
        <source> Tape too large to keep: the last kept stays...</source>
        <translation> Cinta demasiado grande para guardarla: se conserva la última guardada...</translation>
    </message>
</context>
<context>
    <name>tarvenock::GapBox</name>
    <message>
        <source>Gap box</source>
        <translation>Recuadro de la diferencia</translation>
    </message>
    <message>
        <source>Gap management</source>
        <translation>Control de diferencia</translation>
    </message>
    <message>
        <source>Show the gap</source>
        <translation>Mostrar la diferencia</translation>
    </message>
    <message>
        <source>Gap display switch</source>
        <translation>Interruptor de la diferencia</translation>
    </message>
    <message>
        <source>Base time</source>
        <translation>Horario base</translation>
    </message>
    <message>
        <source>Gap : </source>
        <translation>Diferencia: </translation>
    </message>
    <message>
        <source>Gap to the base time</source>
        <translation>Diferencia con el horario base</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>, short</source>
        <translation>, no alcanzado</translation>
    </message>
    <message>
        <source>, reached</source>
        <translation>, alcanzado</translation>
    </message>
</context>
<context>
    <name>tarvenock::HelpViewer</name>
    <message>
        <source>Tarvenock Help</source>
        <translation>Ayuda de Tarvenock</translation>
    </message>
    <message>
        <source>Tarvenock help</source>
        <translation>Ayuda de Tarvenock</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de la ayuda</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Help is not available&lt;/h3&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be found.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;La ayuda no está disponible&lt;/h3&gt;&lt;p&gt;No se encuentra el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tarvenock::PaintPrintout</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtFontChooser</name>
    <message>
        <source>Colour...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Color de la fuente</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtMessageDialogs</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>tarvenock::QtTapeOutputs</name>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save tape as</source>
        <translation>Guardar la cinta como</translation>
    </message>
    <message>
        <source>Tarvenock tape</source>
        <translation>Cinta de Tarvenock</translation>
    </message>
    <message>
        <source>Print tape</source>
        <translation>Imprimir la cinta</translation>
    </message>
</context>
<context>
    <name>tarvenock::TAboutBox</name>
    <message>
        <source>About Tarvenock</source>
        <translation>Acerca de Tarvenock</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Product : Tarvenock</source>
        <translation>Producto: Tarvenock</translation>
    </message>
    <message>
        <source>Executable : </source>
        <translation>Ejecutable: </translation>
    </message>
    <message>
        <source>Written by the Tarvenock developers for everyone who counts hours.</source>
        <translation>Escrito por el equipo de Tarvenock para todos los que cuentan sus horas.</translation>
    </message>
    <message>
        <source>Thanks to everyone who tried it out and sent ideas and corrections.</source>
        <translation>Gracias a todos los que lo probaron y enviaron ideas y correcciones.</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>Sobre el autor</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>tarvenock::TCalculette</name>
    <message>
        <source>Calculating tape</source>
        <translation>Cinta de cálculo</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Operación pendiente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Subtotal box</source>
        <translation>Recuadro del subtotal</translation>
    </message>
    <message>
        <source>Current subtotal</source>
        <translation>Subtotal actual</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Borrar todo</translation>
    </message>
    <message>
        <source>Clear the calculating area</source>
        <translation>Borrar la zona de cálculo</translation>
    </message>
    <message>
        <source>Cle&amp;ar last</source>
        <translation>Borrar la ú&amp;ltima</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Clear the last operation</source>
        <translation>Borrar la última operación</translation>
    </message>
    <message>
        <source>Con&amp;versions...</source>
        <translation>&amp;Conversiones...</translation>
    </message>
    <message>
        <source>Conversions between hours &apos;xxhxx&apos; and hours &apos;xx,xx&apos;</source>
        <translation>Conversiones entre horas “xxhxx” y horas “xx,xx”</translation>
    </message>
    <message>
        <source>&amp;Durations...</source>
        <translation>&amp;Duraciones...</translation>
    </message>
    <message>
        <source>Calculate the duration of a work</source>
        <translation>Calcular la duración de un trabajo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Ayuda...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Fecha de hoy</translation>
    </message>
    <message>
        <source>Calculator commands</source>
        <translation>Órdenes de la calculadora</translation>
    </message>
    <message>
        <source>Sa&amp;ve tape as...</source>
        <translation>&amp;Guardar la cinta como...</translation>
    </message>
    <message>
        <source>C&amp;opy tape</source>
        <translation>&amp;Copiar la cinta</translation>
    </message>
    <message>
        <source>&amp;Print tape...</source>
        <translation>&amp;Imprimir la cinta...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>%1, last %2</source>
        <translation>%1, última: %2</translation>
    </message>
    <message>
        <source>Not kept</source>
        <translation>No guardada</translation>
    </message>
    <message>
        <source>Tape not kept</source>
        <translation>Cinta no guardada</translation>
    </message>
    <message>
        <source>The tape will be lost when the program ends</source>
        <translation>La cinta se perderá al cerrar el programa</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormConv</name>
    <message>
        <source>Conversions</source>
        <translation>Conversiones</translation>
    </message>
    <message>
        <source>Convert :</source>
        <translation>Convertir:</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Result :</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Launch conversion</source>
        <translation>Iniciar la conversión</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormDuree</name>
    <message>
        <source>Enter a &apos;24-hours&apos; format hours and minutes</source>
        <translation>Introduzca horas y minutos en formato de 24 horas</translation>
    </message>
    <message>
        <source>Duration of a work</source>
        <translation>Duración de un trabajo</translation>
    </message>
    <message>
        <source>Start : </source>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ending day :</source>
        <translation>Día final:</translation>
    </message>
    <message>
        <source>D+</source>
        <translation>D+</translation>
    </message>
    <message>
        <source>Ending day, days after the start</source>
        <translation>Día final, en días tras el inicio</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Calculate the duration between &apos;Sart&apos; and &apos;End&apos; hours</source>
        <translation>Calcular la duración entre las horas “Inicio” y “Fin”</translation>
    </message>
    <message>
        <source>Send the result to calculator</source>
        <translation>Enviar el resultado a la calculadora</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Close the dialog</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>tarvenock::TFormPrefs</name>
    <message>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Colors/Font </source>
        <translation>Aspecto </translation>
    </message>
    <message>
        <source>Calculating area...</source>
        <translation>Zona de cálculo...</translation>
    </message>
    <message>
        <source>Tools panels...</source>
        <translation>Paneles de útiles...</translation>
    </message>
    <message>
        <source>Calculator&apos;s font...</source>
        <translation>Fuente de la cinta...</translation>
    </message>
    <message>
        <source>Formats </source>
        <translation>Formatos </translation>
    </message>
    <message>
        <source>Numbers display</source>
        <translation>Presentación de números</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 decimales</translation>
    </message>
    <message>
        <source>Precisions 1/3 &amp;&amp; 2/3</source>
        <translation>Precisión 1/3 &amp;&amp; 2/3</translation>
    </message>
    <message>
        <source>Precisions 1/3 &amp; 2/3</source>
        <translation>Precisión 1/3 &amp; 2/3</translation>
    </message>
    <message>
        <source>Virtual numpad</source>
        <translation>Pad numérico virtual</translation>
    </message>
    <message>
        <source> Default  </source>
        <translation> Por defecto  </translation>
    </message>
    <message>
        <source>Calculating area</source>
        <translation>Zona de cálculo</translation>
    </message>
    <message>
        <source>Tools panels</source>
        <translation>Paneles de útiles</translation>
    </message>
    <message>
        <source>Calculator&apos;s font</source>
        <translation>Fuente de la cinta</translation>
    </message>
</context>
<context>
    <name>tarvenock::ToolWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
