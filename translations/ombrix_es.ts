<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AcceptedRanges</name>
    <message>
        <source>above %1 to below %2</source>
        <translation>por encima de %1 hasta menos de %2</translation>
    </message>
    <message>
        <source>above %1 to %2</source>
        <translation>por encima de %1 hasta %2</translation>
    </message>
    <message>
        <source>from %1 to below %2</source>
        <translation>de %1 hasta menos de %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1 must be a number %2.</source>
        <translation>%1 debe ser un número %2.</translation>
    </message>
    <message>
        <source>θr (residual water content)</source>
        <translation>θr (contenido de agua residual)</translation>
    </message>
    <message>
        <source>class means 0.034 to 0.100 (Carsel and Parrish 1988) and up to about 0.12 (Rosetta, Schaap et al. 2001); fits of single soils go higher</source>
        <translation>medias de clase de 0.034 a 0.100 (Carsel y Parrish 1988) y hasta cerca de 0.12 (Rosetta, Schaap et al. 2001); los ajustes de suelos individuales llegan más alto</translation>
    </message>
    <message>
        <source>θs (saturated water content)</source>
        <translation>θs (contenido de agua a saturación)</translation>
    </message>
    <message>
        <source>class means 0.36 to 0.46 (Carsel and Parrish) and 0.38 to 0.49 (Rosetta); mineral soils, not peat</source>
        <translation>medias de clase de 0.36 a 0.46 (Carsel y Parrish) y de 0.38 a 0.49 (Rosetta); suelos minerales, no turba</translation>
    </message>
    <message>
        <source>α (1/cm)</source>
        <translation>α (1/cm)</translation>
    </message>
    <message>
        <source>air entry between 2 cm and 10 m of suction; class means 0.005 to 0.145 (Carsel and Parrish)</source>
        <translation>entrada de aire entre 2 cm y 10 m de succión; medias de clase de 0.005 a 0.145 (Carsel y Parrish)</translation>
    </message>
    <message>
        <source>class means 1.09 to 2.68 (Carsel and Parrish) and 1.25 to 3.18 (Rosetta); very uniform sands reach 4 to 8; at n = 1 the retention curve is flat</source>
        <translation>medias de clase de 1.09 a 2.68 (Carsel y Parrish) y de 1.25 a 3.18 (Rosetta); las arenas muy uniformes llegan a 4 u 8; con n = 1 la curva de retención es plana</translation>
    </message>
    <message>
        <source>Ks (cm/day)</source>
        <translation>Ks (cm/día)</translation>
    </message>
    <message>
        <source>class means 0.48 (silty clay) to 712.8 cm/day (sand, Carsel and Parrish), coarse uniform sands several times more; below 0.1 cm/day a soil takes almost nothing from a dripper</source>
        <translation>medias de clase de 0.48 (arcilla limosa) a 712.8 cm/día (arena, Carsel y Parrish), arenas gruesas uniformes varias veces más; por debajo de 0.1 cm/día un suelo casi no toma agua de un gotero</translation>
    </message>
    <message>
        <source>θs (saturated water content) must exceed θr (residual water content) by at least %1.</source>
        <translation>θs (contenido de agua a saturación) debe superar a θr (contenido de agua residual) en al menos %1.</translation>
    </message>
    <message>
        <source>The flow rate (L/h)</source>
        <translation>El caudal (L/h)</translation>
    </message>
    <message>
        <source>the rated flows of drip emitters and bubblers; below 0.1 L/h the mass balance is lost in rounding</source>
        <translation>los caudales nominales de goteros y borboteadores; por debajo de 0.1 L/h el balance de masa se pierde en el redondeo</translation>
    </message>
    <message>
        <source>The initial head (cm)</source>
        <translation>La carga de presión inicial (cm)</translation>
    </message>
    <message>
        <source>from the permanent wilting point (-15 000 cm) to nearly saturated; wetter soil leaves no room for a wetting front</source>
        <translation>desde el punto de marchitez permanente (-15 000 cm) hasta casi saturado; un suelo más húmedo no deja lugar a un frente de humectación</translation>
    </message>
    <message>
        <source>The time followed (h)</source>
        <translation>El tiempo seguido (h)</translation>
    </message>
    <message>
        <source>four days, watering included; the database&apos;s cases run 48 h</source>
        <translation>cuatro días, riego incluido; los casos de la base de datos duran 48 h</translation>
    </message>
    <message>
        <source>The refinement</source>
        <translation>El refinamiento</translation>
    </message>
    <message>
        <source>coarser cells no longer resolve the emitter&apos;s 1-cm cavity; four times finer has 16 times the cells and takes about 50 times as long</source>
        <translation>celdas más gruesas ya no resuelven la cavidad de 1 cm del emisor; cuatro veces más fino tiene 16 veces las celdas y tarda unas 50 veces más</translation>
    </message>
    <message>
        <source>The largest time step (h)</source>
        <translation>El mayor paso de tiempo (h)</translation>
    </message>
    <message>
        <source>shorter caps need more than 48 000 steps for the database&apos;s 48 hours; the hour table needs steps of at most an hour</source>
        <translation>límites más cortos necesitan más de 48 000 pasos para las 48 horas de la base de datos; la tabla horaria necesita pasos de una hora como máximo</translation>
    </message>
    <message>
        <source>The front threshold (rise of water content)</source>
        <translation>El umbral del frente (aumento del contenido de agua)</translation>
    </message>
    <message>
        <source>a field measurement of water content resolves about 0.01; below 0.001 the front follows the numerical tail</source>
        <translation>una medición de campo del contenido de agua resuelve unos 0.01; por debajo de 0.001 el frente sigue la cola numérica</translation>
    </message>
    <message>
        <source>The air-entry head (cm)</source>
        <translation>La carga de entrada de aire (cm)</translation>
    </message>
    <message>
        <source>the air-entry heads of Vogel, van Genuchten and Cislerova (2001) are a few cm; 0 gives the standard functions</source>
        <translation>las cargas de entrada de aire de Vogel, van Genuchten y Cislerova (2001) son de unos pocos cm; 0 da las funciones estándar</translation>
    </message>
    <message>
        <source>The inlet head (m)</source>
        <translation>La carga a la entrada (m)</translation>
    </message>
    <message>
        <source>drip laterals run at about 5 to 20 m of water, with room either side</source>
        <translation>los laterales de goteo trabajan a unos 5 a 20 m de columna de agua, con margen a ambos lados</translation>
    </message>
    <message>
        <source>The emitter exponent</source>
        <translation>El exponente del emisor</translation>
    </message>
    <message>
        <source>0 for a pressure-compensating emitter, about 0.5 for a turbulent-flow (non-compensating) one, 1 for laminar flow</source>
        <translation>0 para un emisor autocompensante, cerca de 0.5 para uno de flujo turbulento (no compensante), 1 para flujo laminar</translation>
    </message>
</context>
<context>
    <name>CTextBox</name>
    <message>
        <source>Invalid Value</source>
        <translation>Valor no válido</translation>
    </message>
</context>
<context>
    <name>DesignReport</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>The database holds no rows for this case.</source>
        <translation>La base de datos no tiene filas para este caso.</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth greater than 0 %1.</source>
        <translation>Profundidad de la zona radicular D: introduzca una profundidad mayor que 0 %1.</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth below the buried emitter (%1).</source>
        <translation>Profundidad de la zona radicular D: introduzca una profundidad por debajo del emisor enterrado (%1).</translation>
    </message>
    <message>
        <source>Root-zone depth D: %1 is not reached within %2 hours (the wetted zone reaches %3).</source>
        <translation>Profundidad de la zona radicular D: %1 no se alcanza en %2 horas (la zona humedecida llega a %3).</translation>
    </message>
    <message>
        <source>Emitter spacing Se: enter a spacing greater than 0 %1.</source>
        <translation>Espaciamiento entre emisores Se: introduzca un espaciamiento mayor que 0 %1.</translation>
    </message>
    <message>
        <source>Lateral spacing Sl: enter a spacing greater than 0 %1.</source>
        <translation>Espaciamiento entre laterales Sl: introduzca un espaciamiento mayor que 0 %1.</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2</source>
        <translation>Tiempo de riego para alcanzar D = %1: %2</translation>
    </message>
    <message>
        <source>Wetted diameter 2r at that time: %1</source>
        <translation>Diámetro humedecido 2r en ese momento: %1</translation>
    </message>
    <message>
        <source>Design rule, 80 % of 2r: Se ≤ %1</source>
        <translation>Regla de diseño, 80 % de 2r: Se ≤ %1</translation>
    </message>
    <message>
        <source>Depth of water per watering: %1</source>
        <translation>Lámina de agua por riego: %1</translation>
    </message>
    <message>
        <source>Width at D after %1 h: the %1-hour bulb does not reach D</source>
        <translation>Ancho en D después de %1 h: el bulbo de %1 horas no llega a D</translation>
    </message>
    <message>
        <source>Width at D after %1 h: %2</source>
        <translation>Ancho en D después de %1 h: %2</translation>
    </message>
    <message>
        <source>up to Se = 2r = %1</source>
        <translation>hasta Se = 2r = %1</translation>
    </message>
    <message>
        <source>Bulbs meet %1</source>
        <translation>Los bulbos se unen %1</translation>
    </message>
    <message>
        <source>Bulbs meet at Se = %1: %2 (%3)</source>
        <translation>Los bulbos se unen con Se = %1: %2 (%3)</translation>
    </message>
    <message>
        <source>a strip 2r wide, A = Se · 2r</source>
        <translation>una franja de ancho 2r, A = Se · 2r</translation>
    </message>
    <message>
        <source>separate bulbs, A = πr²</source>
        <translation>bulbos separados, A = πr²</translation>
    </message>
    <message>
        <source>Wetted area P: %1 % (%2)</source>
        <translation>Área humedecida P: %1 % (%2)</translation>
    </message>
    <message>
        <source>Between the hourly rows the sizes are interpolated linearly in time; before the first hour from the start, when nothing is wetted.</source>
        <translation>Entre las filas horarias los tamaños se interpolan linealmente en el tiempo; antes de la primera hora desde el inicio, cuando nada está humedecido.</translation>
    </message>
    <message>
        <source>Width at D: from the half-ellipse the graph draws after %1 h, r across and zplus below the emitter (zminus above): 2r√(1 − ((D − e)/zplus)²).</source>
        <translation>Ancho en D: de la semielipse que el gráfico dibuja después de %1 h, r a lo ancho y zplus bajo el emisor (zminus encima): 2r√(1 − ((D − e)/zplus)²).</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, A / (Se · Sl)).</source>
        <translation>Área humedecida según Keller y Karmeli (1974): P = 100 · min(1, A / (Se · Sl)).</translation>
    </message>
    <message>
        <source>Wetted width 2r across the row at an emitter then: %1</source>
        <translation>Anchura humedecida 2r transversal a la línea en un emisor en ese momento: %1</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2 from the start (the watering stops after %3)</source>
        <translation>Tiempo de riego para alcanzar D = %1: %2 desde el inicio (el riego termina después de %3)</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>no alcanzada</translation>
    </message>
    <message>
        <source>Width across the row at D after %1 h: %2 at an emitter, %3 midway</source>
        <translation>Anchura transversal a la línea en D después de %1 h: %2 en un emisor, %3 a mitad de camino</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: yes, by hour %2 (3-D strip)</source>
        <translation>Los bulbos se unen con el Se de la línea = %1: sí, hacia la hora %2 (franja 3-D)</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: not yet, in hour %2 (3-D strip)</source>
        <translation>Los bulbos se unen con el Se de la línea = %1: todavía no, en la hora %2 (franja 3-D)</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: no, not within %2 h (3-D strip)</source>
        <translation>Los bulbos se unen con el Se de la línea = %1: no, no en %2 h (franja 3-D)</translation>
    </message>
    <message>
        <source>the row&apos;s strip, A = %1 per emitter</source>
        <translation>la franja de la línea, A = %1 por emisor</translation>
    </message>
    <message>
        <source>Buried emitter at %1 (%2): the zone&apos;s bottom is the emitter depth e + zplus.</source>
        <translation>Emisor enterrado a %1 (%2): el fondo de la zona es la profundidad del emisor e + zplus.</translation>
    </message>
    <message>
        <source>the scenario&apos;s</source>
        <translation>la del escenario</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Opciones del gráfico</translation>
    </message>
    <message>
        <source>Emitter row: Se is the row&apos;s, and the answers come from its 3-D strip instead of the 2r rule: r is the half-width across the row at an emitter, D is reached where the zone first gets to it below an emitter or midway, the bulbs meet from the hour the row&apos;s did, and A is Se times the mean of the widths at an emitter and midway once they meet (before, the bulb&apos;s plan, π times its extents along and across the row).</source>
        <translation>Línea de emisores: Se es el de la línea, y los resultados salen de su franja 3-D en lugar de la regla de 2r: r es la semianchura transversal a la línea en un emisor, D se alcanza donde la zona llega primero, bajo un emisor o a mitad de camino, los bulbos se unen desde la hora en que lo hicieron los de la línea, y A es Se por la media de las anchuras en un emisor y a mitad de camino una vez unidos (antes, la planta del bulbo, π por sus extensiones a lo largo y a lo ancho de la línea).</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Wetted width 2r across the line then: %1</source>
        <translation>Anchura humedecida 2r transversal a la línea en ese momento: %1</translation>
    </message>
    <message>
        <source>Bulbs meet: always, a continuous line has no separate emitters to space</source>
        <translation>Los bulbos se unen: siempre, una línea continua no tiene emisores separados que espaciar</translation>
    </message>
    <message>
        <source>Water per metre of line</source>
        <translation>Agua por metro de línea</translation>
    </message>
    <message>
        <source>Water per emitter</source>
        <translation>Agua por emisor</translation>
    </message>
    <message>
        <source>%1: %2 (applied in the first %3 at %4)</source>
        <translation>%1: %2 (aplicada en las primeras %3 a %4)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 for %4 h)</source>
        <translation>%1: %2 (%3 durante %4 h)</translation>
    </message>
    <message>
        <source>a strip w = 2r wide along the line, P = w / Sl</source>
        <translation>una franja de ancho w = 2r a lo largo de la línea, P = w / Sl</translation>
    </message>
    <message>
        <source>Continuous line: the wetted zone is a strip along the line from the start, so there is no spacing to meet and Se is not read; r is the half-width across the line and the water is per metre of line.</source>
        <translation>Línea continua: la zona humedecida es una franja a lo largo de la línea desde el inicio, así que no hay espaciamiento para unirse y Se no se lee; r es la semianchura transversal a la línea y el agua es por metro de línea.</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, w / Sl), w = 2r.</source>
        <translation>Área humedecida según Keller y Karmeli (1974): P = 100 · min(1, w / Sl), w = 2r.</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none; the time is counted from the start of watering.</source>
        <translation>%1: el agua aplicada hasta ese momento (la columna Aplicada de la tabla horaria, interpolada), no caudal × tiempo: las pausas del programa no aplican nada; el tiempo se cuenta desde el inicio del riego.</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none, and its watering stops after %2; the time is counted from the start of watering.</source>
        <translation>%1: el agua aplicada hasta ese momento (la columna Aplicada de la tabla horaria, interpolada), no caudal × tiempo: las pausas del programa no aplican nada, y su riego termina después de %2; el tiempo se cuenta desde el inicio del riego.</translation>
    </message>
</context>
<context>
    <name>DisplayUnits</name>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>US customary</source>
        <translation>Anglosajón (EE. UU.)</translation>
    </message>
</context>
<context>
    <name>EmitterShortfall</name>
    <message>
        <source>At %1 L/h this soil takes only %2 L/h after %3 hours</source>
        <translation>A %1 L/h este suelo solo toma %2 L/h después de %3 horas</translation>
    </message>
    <message>
        <source>The ponded water reached the edge of the computed domain in hour %1</source>
        <translation>El agua encharcada llegó al borde del dominio calculado en la hora %1</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; has an empty value (%2).</source>
        <translation>Los datos de simulación de &quot;%1&quot; tienen un valor vacío (%2).</translation>
    </message>
</context>
<context>
    <name>GraphAxes</name>
    <message>
        <source>Depth (%1)</source>
        <translation>Profundidad (%1)</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>Distancia (%1)</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <source>emitter buried %1 deep.</source>
        <translation>emisor enterrado a %1 de profundidad.</translation>
    </message>
    <message>
        <source>emitter on the surface.</source>
        <translation>emisor en la superficie.</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter, %3 above it</source>
        <translation>%1 a cada lado, %2 bajo el emisor, %3 por encima</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter</source>
        <translation>%1 a cada lado, %2 bajo el emisor</translation>
    </message>
    <message>
        <source>No wetting pattern drawn.</source>
        <translation>No se ha dibujado ningún patrón de humedecimiento.</translation>
    </message>
</context>
<context>
    <name>GraphEllipse</name>
    <message>
        <source>Wetting pattern</source>
        <translation>Patrón de humedecimiento</translation>
    </message>
</context>
<context>
    <name>GraphPictureMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save Picture As...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>PNG Picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>GuardedStep</name>
    <message>
        <source>The simulation data could not be read: %1</source>
        <translation>No se pudieron leer los datos de simulación: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Escriba una palabra clave</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>This link cannot be shown in the help:
%1</source>
        <translation>Este enlace no se puede mostrar en la ayuda:
%1</translation>
    </message>
    <message>
        <source>This link leads out of the help to
%1

Open it in your web browser or mail program?</source>
        <translation>Este enlace sale de la ayuda hacia
%1

¿Abrirlo en el navegador web o en el programa de correo?</translation>
    </message>
</context>
<context>
    <name>HtmlHelp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1 or %2e-2</source>
        <translation>%1 o %2e-2</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2.</source>
        <translation>%1 debe ser un número entero %2.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not one: numbers are written like %3.</source>
        <translation>%1 &quot;%2&quot; no lo es: los números se escriben como %3.</translation>
    </message>
</context>
<context>
    <name>OwnSoilRules</name>
    <message>
        <source>The %1 may not hold control characters, tabs, line breaks or invisible characters.</source>
        <translation>El campo %1 no puede contener caracteres de control, tabulaciones, saltos de línea ni caracteres invisibles.</translation>
    </message>
    <message>
        <source>The %1 may have at most %2 characters; this one has %3.</source>
        <translation>El campo %1 puede tener como máximo %2 caracteres; este tiene %3.</translation>
    </message>
    <message>
        <source>layer %1 (%2): %3</source>
        <translation>capa %1 (%2): %3</translation>
    </message>
    <message>
        <source>Clay (%)</source>
        <translation>Arcilla (%)</translation>
    </message>
    <message>
        <source>The soil needs a name.</source>
        <translation>El suelo necesita un nombre.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>The name may not be a whole number: a number chooses the soil of that number.</source>
        <translation>El nombre no puede ser un número entero: un número elige el suelo con ese número.</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>textura</translation>
    </message>
    <message>
        <source>classification</source>
        <translation>clasificación</translation>
    </message>
</context>
<context>
    <name>OwnSoilsCheck</name>
    <message>
        <source>is damaged (%1)</source>
        <translation>está dañada (%1)</translation>
    </message>
    <message>
        <source>has no table %1</source>
        <translation>no tiene la tabla %1</translation>
    </message>
    <message>
        <source>has %1 as a view, not as a table</source>
        <translation>tiene %1 como vista, no como tabla</translation>
    </message>
    <message>
        <source>has no column %1 in its table %2</source>
        <translation>no tiene la columna %1 en su tabla %2</translation>
    </message>
    <message>
        <source>was computed for other flow rates than the bundled database&apos;s</source>
        <translation>se calculó para otros caudales que los de la base de datos incluida</translation>
    </message>
    <message>
        <source>was computed for other times than the bundled database&apos;s</source>
        <translation>se calculó para otros tiempos que los de la base de datos incluida</translation>
    </message>
    <message>
        <source>holds soil numbers below %1 in its table %2</source>
        <translation>tiene números de suelo menores que %1 en su tabla %2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; %2. Only the bundled soils are listed.</source>
        <translation>La base de datos de suelos propios &apos;%1&apos; %2. Solo se listan los suelos incluidos.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; holds soils whose names other soils have already; they are left out: %2.</source>
        <translation>La base de datos de suelos propios &apos;%1&apos; tiene suelos con nombres que ya tienen otros suelos; se omiten: %2.</translation>
    </message>
</context>
<context>
    <name>OwnSoilsLink</name>
    <message>
        <source>The own soils database &apos;%1&apos; is missing. Only the bundled soils are listed.</source>
        <translation>Falta la base de datos de suelos propios &apos;%1&apos;. Solo se listan los suelos incluidos.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be read (%2). Only the bundled soils are listed.</source>
        <translation>No se puede leer la base de datos de suelos propios &apos;%1&apos; (%2). Solo se listan los suelos incluidos.</translation>
    </message>
</context>
<context>
    <name>OwnSoilsStore</name>
    <message>
        <source>The soil of &apos;%1&apos; could not be copied in memory.</source>
        <translation>No se pudo copiar en memoria el suelo de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No memory to copy &apos;%1&apos;.</source>
        <translation>No hay memoria para copiar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be written: %2.</source>
        <translation>No se puede escribir la base de datos de suelos propios &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>No own soil in &apos;%1&apos; is named &apos;%2&apos;.</source>
        <translation>Ningún suelo propio de &apos;%1&apos; se llama &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>An own soil is added one at a time.</source>
        <translation>Los suelos propios se añaden de uno en uno.</translation>
    </message>
    <message>
        <source>An own soil is recomputed one at a time.</source>
        <translation>Los suelos propios se recalculan de uno en uno.</translation>
    </message>
    <message>
        <source>The own soil %1 is no longer in &apos;%2&apos;; nothing was stored.</source>
        <translation>El suelo propio %1 ya no está en &apos;%2&apos;; no se guardó nada.</translation>
    </message>
    <message>
        <source>There is no own soils database &apos;%1&apos;.</source>
        <translation>No existe la base de datos de suelos propios &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; cannot be written: %2.</source>
        <translation>No se puede escribir el archivo de suelo &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; was not imported: %2</source>
        <translation>El archivo de suelo &apos;%1&apos; no se importó: %2</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture could not be drawn into &quot;%1&quot;.</source>
        <translation>No se pudo dibujar la imagen en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture can be saved as %1 only, not as &quot;%2&quot;.</source>
        <translation>La imagen solo se puede guardar como %1, no como &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RowSections</name>
    <message>
        <source>Across the row, at an emitter</source>
        <translation>Transversal a la línea, en un emisor</translation>
    </message>
    <message>
        <source>Across the row, between emitters</source>
        <translation>Transversal a la línea, entre emisores</translation>
    </message>
    <message>
        <source>Along the row</source>
        <translation>A lo largo de la línea</translation>
    </message>
    <message>
        <source>Plan at a depth</source>
        <translation>Planta a una profundidad</translation>
    </message>
</context>
<context>
    <name>ScenarioDesignSource</name>
    <message>
        <source>No scenario computed yet</source>
        <translation>Todavía no se ha calculado ningún escenario</translation>
    </message>
    <message>
        <source>Compute the scenario to see its design answers.</source>
        <translation>Calcule el escenario para ver sus resultados de diseño.</translation>
    </message>
    <message>
        <source>The window&apos;s inputs have changed since: these answers are the computed scenario&apos;s.</source>
        <translation>Los datos de la ventana han cambiado desde entonces: estos resultados son los del escenario calculado.</translation>
    </message>
    <message>
        <source>buried emitter, row, emitters %1 m apart</source>
        <translation>emisor enterrado, línea, emisores a %1 m</translation>
    </message>
    <message>
        <source>surface emitter, row, emitters %1 m apart</source>
        <translation>emisor superficial, línea, emisores a %1 m</translation>
    </message>
    <message>
        <source>buried continuous line</source>
        <translation>línea continua enterrada</translation>
    </message>
    <message>
        <source>surface continuous line</source>
        <translation>línea continua superficial</translation>
    </message>
    <message>
        <source>buried emitter</source>
        <translation>emisor enterrado</translation>
    </message>
    <message>
        <source>surface emitter</source>
        <translation>emisor superficial</translation>
    </message>
    <message>
        <source>%1 l/hr per m</source>
        <translation>%1 l/h por m</translation>
    </message>
    <message>
        <source>%1 l/hr</source>
        <translation>%1 l/h</translation>
    </message>
    <message>
        <source>%1, %2, %3, initially %4, %5 h followed</source>
        <translation>%1, %2, %3, inicialmente %4, %5 h seguidas</translation>
    </message>
    <message>
        <source>%1 (the row&apos;s)</source>
        <translation>%1 (el de la línea)</translation>
    </message>
    <message>
        <source>continuous line</source>
        <translation>línea continua</translation>
    </message>
</context>
<context>
    <name>ScenarioGraph</name>
    <message>
        <source>Along the row</source>
        <translation>A lo largo de la línea</translation>
    </message>
    <message>
        <source>Across the row</source>
        <translation>Transversal a la línea</translation>
    </message>
</context>
<context>
    <name>ScenarioInputsPanel</name>
    <message>
        <source>The emitter depth (m)</source>
        <translation>La profundidad del emisor (m)</translation>
    </message>
    <message>
        <source>The watering&apos;s hours</source>
        <translation>Las horas del riego</translation>
    </message>
    <message>
        <source>The watering&apos;s minutes</source>
        <translation>Los minutos del riego</translation>
    </message>
    <message>
        <source>Soil and Emitter</source>
        <translation>Suelo y emisor</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>A bundled soil, or an own soil (with its layers)</source>
        <translation>Un suelo incluido o un suelo propio (con sus capas)</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Buried, depth (m)</source>
        <translation>Enterrado, profundidad (m)</translation>
    </message>
    <message>
        <source>Flow (L/h)</source>
        <translation>Caudal (L/h)</translation>
    </message>
    <message>
        <source>Soil profile</source>
        <translation>Perfil del suelo</translation>
    </message>
    <message>
        <source>Layers of soils from the surface down, up to four</source>
        <translation>Capas de suelos desde la superficie hacia abajo, hasta cuatro</translation>
    </message>
    <message>
        <source>Watering</source>
        <translation>Riego</translation>
    </message>
    <message>
        <source>One watering</source>
        <translation>Un riego</translation>
    </message>
    <message>
        <source>Pulses (h)</source>
        <translation>Pulsos (h)</translation>
    </message>
    <message>
        <source>The pulses: on and off durations in hours, on first</source>
        <translation>Los pulsos: duraciones de riego y pausa en horas, primero el riego</translation>
    </message>
    <message>
        <source>on; off; on; ...</source>
        <translation>riego; pausa; riego; ...</translation>
    </message>
    <message>
        <source>Total time (h)</source>
        <translation>Tiempo total (h)</translation>
    </message>
    <message>
        <source>Initial Water Conditions</source>
        <translation>Condiciones iniciales de humedad</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>Seco (succ. 10 m)</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>Húmedo (succ. 6 m)</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>Mojado (succ. 3 m)</translation>
    </message>
    <message>
        <source>Head (cm)</source>
        <translation>Carga de presión (cm)</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>Contenido de agua</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³)</source>
        <translation>El contenido de agua inicial (m³/m³)</translation>
    </message>
    <message>
        <source>Choose a soil: the databases offer none with its parameters.</source>
        <translation>Elija un suelo: las bases de datos no ofrecen ninguno con sus parámetros.</translation>
    </message>
    <message>
        <source>Soil profile: %1</source>
        <translation>Perfil del suelo: %1</translation>
    </message>
    <message>
        <source>The watering must last at least a minute.</source>
        <translation>El riego debe durar al menos un minuto.</translation>
    </message>
    <message>
        <source>The pulses need on and off durations in hours, such as %1, not &quot;%2&quot;.</source>
        <translation>Los pulsos necesitan duraciones de riego y pausa en horas, como %1, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³) of %1</source>
        <translation>El contenido de agua inicial (m³/m³) de %1</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2</source>
        <translation>%1 del gotero enterrado, %2</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2: 0 compensating, 0.5 turbulent, 1 laminar</source>
        <translation>%1 del gotero enterrado, %2: 0 autocompensante, 0.5 turbulento, 1 laminar</translation>
    </message>
    <message>
        <source>Inlet head (m)</source>
        <translation>Carga a la entrada (m)</translation>
    </message>
    <message>
        <source>Emitter exponent</source>
        <translation>Exponente del emisor</translation>
    </message>
    <message>
        <source>The emitter spacing (m)</source>
        <translation>El espaciamiento entre emisores (m)</translation>
    </message>
    <message>
        <source>Flow (L/h per m)</source>
        <translation>Caudal (L/h por m)</translation>
    </message>
    <message>
        <source>Emitters</source>
        <translation>Emisores</translation>
    </message>
    <message>
        <source>Single emitter</source>
        <translation>Un emisor</translation>
    </message>
    <message>
        <source>Row, spacing (m)</source>
        <translation>Línea, espaciamiento (m)</translation>
    </message>
    <message>
        <source>Continuous line (drip tape)</source>
        <translation>Línea continua (cinta de goteo)</translation>
    </message>
    <message>
        <source>Emitters this far apart along a lateral, computed in three dimensions</source>
        <translation>Emisores separados esta distancia a lo largo de un lateral, calculados en tres dimensiones</translation>
    </message>
    <message>
        <source>A line source: the flow is per metre of line</source>
        <translation>Una fuente lineal: el caudal es por metro de línea</translation>
    </message>
</context>
<context>
    <name>SettingsSaveNotice</name>
    <message>
        <source>The settings could not be saved to %1; changes made now are lost when Ombrix closes.</source>
        <translation>No se pudo guardar la configuración en %1; los cambios que se hagan ahora se perderán al cerrar Ombrix.</translation>
    </message>
</context>
<context>
    <name>SimulationDesignSource</name>
    <message>
        <source>moist soil</source>
        <translation>suelo húmedo</translation>
    </message>
    <message>
        <source>wet soil</source>
        <translation>suelo mojado</translation>
    </message>
    <message>
        <source>dry soil</source>
        <translation>suelo seco</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, buried emitter, %3</source>
        <translation>%1, %2 l/h, emisor enterrado, %3</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, surface emitter, %3</source>
        <translation>%1, %2 l/h, emisor superficial, %3</translation>
    </message>
    <message>
        <source>The simulation data could not be read: %1</source>
        <translation>No se pudieron leer los datos de simulación: %1</translation>
    </message>
</context>
<context>
    <name>SoilComputation</name>
    <message>
        <source>The soil &apos;%1&apos; is being computed: wait until it is stored, or cancel it.</source>
        <translation>El suelo &apos;%1&apos; se está calculando: espere a que se guarde o cancélelo.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>All %1 cases computed; storing the soil...</source>
        <translation>Los %1 casos calculados; guardando el suelo...</translation>
    </message>
    <message>
        <source>Computing %1 cases; estimating the time left...</source>
        <translation>Calculando %1 casos; estimando el tiempo restante...</translation>
    </message>
    <message>
        <source>%1 of %2 cases computed, about %3 left</source>
        <translation>%1 de %2 casos calculados, quedan unos %3</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is still being computed; quitting stores nothing. Quit anyway?</source>
        <translation>El suelo &apos;%1&apos; todavía se está calculando; al salir no se guarda nada. ¿Salir de todos modos?</translation>
    </message>
</context>
<context>
    <name>SoilComputationPanel</name>
    <message>
        <source>Cases computed</source>
        <translation>Casos calculados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop computing the soil; nothing is stored</source>
        <translation>Detener el cálculo del suelo; no se guarda nada</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is computed and stored: every window&apos;s soil list has it.</source>
        <translation>El suelo &apos;%1&apos; se calculó y se guardó: ya está en la lista de suelos de cada ventana.</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was not stored: %2</source>
        <translation>El suelo &apos;%1&apos; no se guardó: %2</translation>
    </message>
</context>
<context>
    <name>SoilCurvesView</name>
    <message>
        <source>Retention and conductivity curves</source>
        <translation>Curvas de retención y de conductividad</translation>
    </message>
    <message>
        <source>Suction |h| (cm), log scale</source>
        <translation>Succión |h| (cm), escala logarítmica</translation>
    </message>
    <message>
        <source>θ (cm³/cm³)</source>
        <translation>θ (cm³/cm³)</translation>
    </message>
    <message>
        <source>K (cm/day), log scale</source>
        <translation>K (cm/día), escala logarítmica</translation>
    </message>
    <message>
        <source>The retention and conductivity curves show here once θr, θs, α, n and Ks are valid.</source>
        <translation>Las curvas de retención y de conductividad aparecen aquí cuando θr, θs, α, n y Ks son válidos.</translation>
    </message>
</context>
<context>
    <name>SoilFile</name>
    <message>
        <source>The soil file &apos;%1&apos; %2.</source>
        <translation>El archivo de suelo &apos;%1&apos; %2.</translation>
    </message>
    <message>
        <source>is not a soil file of Ombrix</source>
        <translation>no es un archivo de suelo de Ombrix</translation>
    </message>
    <message>
        <source>is damaged (its format version &apos;%1&apos; is no version)</source>
        <translation>está dañado (su versión de formato &apos;%1&apos; no es una versión)</translation>
    </message>
    <message>
        <source>was written by a newer version of Ombrix (soil file format %1; this version reads format %2 and older)</source>
        <translation>lo escribió una versión más reciente de Ombrix (formato de archivo de suelo %1; esta versión lee el formato %2 y anteriores)</translation>
    </message>
    <message>
        <source>is damaged (its table %1 has %2 rows of the soil&apos;s %3)</source>
        <translation>está dañado (su tabla %1 tiene %2 filas del suelo de %3)</translation>
    </message>
    <message>
        <source>Soil files (*%1)</source>
        <translation>Archivos de suelo (*%1)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>SoilLayerRows</name>
    <message>
        <source>below %1</source>
        <translation>por debajo de %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>parameters as typed</source>
        <translation>parámetros escritos</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3
%4</source>
        <translation>Capa %1, %2: %3
%4</translation>
    </message>
</context>
<context>
    <name>SoilModel</name>
    <message>
        <source>standard van Genuchten-Mualem functions (van Genuchten 1980; Mualem 1976)</source>
        <translation>funciones estándar de van Genuchten-Mualem (van Genuchten 1980; Mualem 1976)</translation>
    </message>
    <message>
        <source>van Genuchten-Mualem functions with an air-entry head of %1 cm (Vogel, van Genuchten and Cislerova 2001; Ippisch, Vogel and Bastian 2006)</source>
        <translation>funciones de van Genuchten-Mualem con una carga de entrada de aire de %1 cm (Vogel, van Genuchten y Cislerova 2001; Ippisch, Vogel y Bastian 2006)</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modelo: %1</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>Capa %1: %2</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3</source>
        <translation>Capa %1, %2: %3</translation>
    </message>
    <message>
        <source>Model of each layer:</source>
        <translation>Modelo de cada capa:</translation>
    </message>
    <message>
        <source>The database&apos;s rule: n below %1 takes the air-entry head of %2 cm, without which K falls so steeply at saturation that the time steps of fine soils collapse.</source>
        <translation>La regla de la base de datos: con n menor que %1 se toma la carga de entrada de aire de %2 cm, sin la cual K cae tan bruscamente cerca de la saturación que los pasos de tiempo de los suelos finos colapsan.</translation>
    </message>
</context>
<context>
    <name>SoilNamePrompt</name>
    <message>
        <source>Invalid Value</source>
        <translation>Valor no válido</translation>
    </message>
</context>
<context>
    <name>SoilProfileEditor</name>
    <message>
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Añadir capa</translation>
    </message>
    <message>
        <source>Add a layer below the last one (four at most)</source>
        <translation>Añadir una capa debajo de la última (cuatro como máximo)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>top (m)</source>
        <translation>techo (m)</translation>
    </message>
    <message>
        <source>The first layer starts at the surface</source>
        <translation>La primera capa empieza en la superficie</translation>
    </message>
    <message>
        <source>The depth of the layer&apos;s top below the surface, in metres</source>
        <translation>La profundidad del techo de la capa bajo la superficie, en metros</translation>
    </message>
    <message>
        <source>Soil of layer %1</source>
        <translation>Suelo de la capa %1</translation>
    </message>
    <message>
        <source>Top of layer %1</source>
        <translation>Techo de la capa %1</translation>
    </message>
    <message>
        <source>Take layer %1 out</source>
        <translation>Quitar la capa %1</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>Capa %1 (%2)</translation>
    </message>
    <message>
        <source>Layer %1: choose its soil.</source>
        <translation>Capa %1: elija su suelo.</translation>
    </message>
    <message>
        <source>%1: no such soil is listed.</source>
        <translation>%1: ese suelo no está en la lista.</translation>
    </message>
    <message>
        <source>%1: that soil is layered itself; a layer is of one soil.</source>
        <translation>%1: ese suelo ya tiene capas; una capa es de un solo suelo.</translation>
    </message>
    <message>
        <source>%1: its top &quot;%2&quot; is not a number of metres; numbers are written like %3.</source>
        <translation>%1: su techo &quot;%2&quot; no es un número de metros; los números se escriben como %3.</translation>
    </message>
</context>
<context>
    <name>TextureTriangle</name>
    <message>
        <source>Sand</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Loamy Sand</source>
        <translation>Arena franca</translation>
    </message>
    <message>
        <source>Sandy Loam</source>
        <translation>Franco arenoso</translation>
    </message>
    <message>
        <source>Loam</source>
        <translation>Franco</translation>
    </message>
    <message>
        <source>Silt Loam</source>
        <translation>Franco limoso</translation>
    </message>
    <message>
        <source>Silt</source>
        <translation>Limo</translation>
    </message>
    <message>
        <source>Sandy Clay Loam</source>
        <translation>Franco arcillo arenoso</translation>
    </message>
    <message>
        <source>Clay Loam</source>
        <translation>Franco arcilloso</translation>
    </message>
    <message>
        <source>Silty Clay Loam</source>
        <translation>Franco arcillo limoso</translation>
    </message>
    <message>
        <source>Sandy Clay</source>
        <translation>Arcilla arenosa</translation>
    </message>
    <message>
        <source>Silty Clay</source>
        <translation>Arcilla limosa</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>Arcilla</translation>
    </message>
</context>
<context>
    <name>basExport</name>
    <message>
        <source>Print Data to File</source>
        <translation>Imprimir datos en archivo</translation>
    </message>
    <message>
        <source>Simulation Data (*.dat)</source>
        <translation>Datos de simulación (*.dat)</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; could not be read: %2</source>
        <translation>No se pudieron leer los datos de simulación de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>only part of it could be written; the disc may be full</source>
        <translation>solo se pudo escribir una parte; puede que el disco esté lleno</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>basMDIMain</name>
    <message>
        <source>Ombrix Simulation %1</source>
        <translation>Simulación Ombrix %1</translation>
    </message>
    <message>
        <source>Exit Ombrix Simulator</source>
        <translation>Salir del simulador Ombrix</translation>
    </message>
    <message>
        <source>Print Simulation</source>
        <translation>Imprimir la simulación</translation>
    </message>
    <message>
        <source>Print PreView of Simulation</source>
        <translation>Vista preliminar de la simulación</translation>
    </message>
    <message>
        <source>Create Graph of Simulation</source>
        <translation>Crear un gráfico de la simulación</translation>
    </message>
    <message>
        <source>Update Simulation</source>
        <translation>Actualizar la simulación</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>Tipo de suelo</translation>
    </message>
    <message>
        <source>Design Watering Time and Spacing</source>
        <translation>Diseñar el tiempo de riego y el espaciamiento</translation>
    </message>
</context>
<context>
    <name>basPrint</name>
    <message>
        <source>Page Number %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>PrintPRO error: %1</source>
        <translation>Error de PrintPRO: %1</translation>
    </message>
</context>
<context>
    <name>clsUserConLayer</name>
    <message>
        <source>%1 Hour</source>
        <translation>%1 hora</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>Logotipo de Ombrix</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>Descripción de la aplicación</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>Advertencia: ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmDesign</name>
    <message>
        <source>%1: enter a number of %2, such as 0.3, not &apos;%3&apos;.</source>
        <translation>%1: introduzca un número de %2, como 0.3, no &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Design - %1</source>
        <translation>Diseño - %1</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Root-zone depth D</source>
        <translation>Profundidad de la zona radicular D</translation>
    </message>
    <message>
        <source>Emitter spacing Se</source>
        <translation>Espaciamiento entre emisores Se</translation>
    </message>
    <message>
        <source>Lateral spacing Sl</source>
        <translation>Espaciamiento entre laterales Sl</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <translation>Diseño: %1</translation>
    </message>
</context>
<context>
    <name>frmGraphOptions</name>
    <message>
        <source>Graph Options</source>
        <translation>Opciones del gráfico</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>General  Options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Graphing General Options</source>
        <translation>Opciones generales del gráfico</translation>
    </message>
    <message>
        <source>Axis Options</source>
        <translation>Opciones de ejes</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Select Line Width in Points between 1 and 5</source>
        <translation>Elija el ancho de línea en puntos entre 1 y 5</translation>
    </message>
    <message>
        <source>Select Emitter Depth between 0.1 - 1.5 m</source>
        <translation>Elija la profundidad del emisor entre 0.1 y 1.5 m</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Ancho de línea</translation>
    </message>
    <message>
        <source>Emitter Depth</source>
        <translation>Profundidad del emisor</translation>
    </message>
    <message>
        <source>Check for Logarithmic Timescale simulation</source>
        <translation>Marque para una simulación con escala de tiempo logarítmica</translation>
    </message>
    <message>
        <source>Logarithimic Time Scale</source>
        <translation>Escala de tiempo logarítmica</translation>
    </message>
    <message>
        <source>Check if you want the Graph Background to be colored</source>
        <translation>Marque si quiere el fondo del gráfico en color</translation>
    </message>
    <message>
        <source>Color Background</source>
        <translation>Fondo en color</translation>
    </message>
    <message>
        <source>Time steps</source>
        <translation>Pasos de tiempo</translation>
    </message>
    <message>
        <source>Insert No. of Time Steps 1 - 6</source>
        <translation>Introduzca el n.º de pasos de tiempo, de 1 a 6</translation>
    </message>
    <message>
        <source>No. Time Steps</source>
        <translation>N.º de pasos de tiempo</translation>
    </message>
    <message>
        <source>Select Time Step Color</source>
        <translation>Elija el color del paso de tiempo</translation>
    </message>
    <message>
        <source>Click to Go to Previouse Time Step</source>
        <translation>Clic para ir al paso de tiempo anterior</translation>
    </message>
    <message>
        <source>Double Click to Select Color</source>
        <translation>Doble clic para elegir el color</translation>
    </message>
    <message>
        <source>Click to Go to Next Time Step color</source>
        <translation>Clic para ir al color del paso de tiempo siguiente</translation>
    </message>
    <message>
        <source>Time step colour</source>
        <translation>Color del paso de tiempo</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Check to draw a metre across as long as a metre down</source>
        <translation>Marque para dibujar un metro a lo ancho igual de largo que un metro hacia abajo</translation>
    </message>
    <message>
        <source>Equal scale</source>
        <translation>Misma escala</translation>
    </message>
    <message>
        <source>Check to title each axis with its unit</source>
        <translation>Marque para titular cada eje con su unidad</translation>
    </message>
    <message>
        <source>Axis titles with units</source>
        <translation>Títulos de ejes con unidades</translation>
    </message>
    <message>
        <source>Units of the axes, readout, legend, export and design answers</source>
        <translation>Unidades de los ejes, la lectura, la leyenda, la exportación y los resultados de diseño</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Check to Autoscale the  %1 Axis</source>
        <translation>Marque para escalar automáticamente el eje %1</translation>
    </message>
    <message>
        <source>Auto Scale %1 Axis</source>
        <translation>Escala automática del eje %1</translation>
    </message>
    <message>
        <source>Enter the Maximum %1 value between .2 - 2</source>
        <translation>Introduzca el valor máximo de %1 entre .2 y 2</translation>
    </message>
    <message>
        <source>Enter the %1 axis no of Decimal Places betwee 0-2</source>
        <translation>Introduzca el n.º de decimales del eje %1 entre 0 y 2</translation>
    </message>
    <message>
        <source>Max. %1 Axis</source>
        <translation>Máx. eje %1</translation>
    </message>
    <message>
        <source>No. Dec Places</source>
        <translation>N.º de decimales</translation>
    </message>
    <message>
        <source>Select Emitter Depth between %1 - %2 %3</source>
        <translation>Elija la profundidad del emisor entre %1 y %2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum X value between %1 - %2 %3</source>
        <translation>Introduzca el valor máximo de X entre %1 y %2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum Y value between %1 - %2 %3</source>
        <translation>Introduzca el valor máximo de Y entre %1 y %2 %3</translation>
    </message>
    <message>
        <source>Time Step 1</source>
        <translation>Paso de tiempo 1</translation>
    </message>
    <message>
        <source>Time Step %1</source>
        <translation>Paso de tiempo %1</translation>
    </message>
    <message>
        <source>First Field must be Entered</source>
        <translation>Hay que rellenar el primer campo</translation>
    </message>
    <message>
        <source>Second Field must be Entered</source>
        <translation>Hay que rellenar el segundo campo</translation>
    </message>
</context>
<context>
    <name>frmMDIMain</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>New Scenario...</source>
        <translation>Nuevo escenario...</translation>
    </message>
    <message>
        <source>Open Scenario...</source>
        <translation>Abrir escenario...</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>Guardar escenario</translation>
    </message>
    <message>
        <source>Save Scenario As...</source>
        <translation>Guardar escenario como...</translation>
    </message>
    <message>
        <source>Print &amp;Data to File</source>
        <translation>Imprimir &amp;datos en archivo</translation>
    </message>
    <message>
        <source>Print Pre&amp;View</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Design...</source>
        <translation>Diseño...</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>Logotipo de Ombrix</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Abrir escenario</translation>
    </message>
    <message>
        <source>Ombrix scenarios (*.ombrix);;All files (*)</source>
        <translation>Escenarios de Ombrix (*.ombrix);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The scenario was not opened: %1</source>
        <translation>No se abrió el escenario: %1</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Acerca de Ombrix</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pointer position</source>
        <translation>Posición del puntero</translation>
    </message>
    <message>
        <source>Emitter delivery</source>
        <translation>Caudal entregado por el emisor</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>Tipo de suelo</translation>
    </message>
    <message>
        <source>Click To Select Soil Type</source>
        <translation>Clic para elegir el tipo de suelo</translation>
    </message>
    <message>
        <source>Double Click to Select Soil Type</source>
        <translation>Doble clic para elegir el tipo de suelo</translation>
    </message>
    <message>
        <source>Select Flow and Time</source>
        <translation>Caudal y tiempo</translation>
    </message>
    <message>
        <source>Flow (l/hr)</source>
        <translation>Caudal (l/h)</translation>
    </message>
    <message>
        <source>Select Flow Rate in litres/hour</source>
        <translation>Elija el caudal en litros/hora</translation>
    </message>
    <message>
        <source>Time (hr)</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Select maximum time for simulation (hours)</source>
        <translation>Elija el tiempo máximo de la simulación (horas)</translation>
    </message>
    <message>
        <source>Select Emitter Type</source>
        <translation>Tipo de emisor</translation>
    </message>
    <message>
        <source>Surface Emitter</source>
        <translation>Superficial</translation>
    </message>
    <message>
        <source>Buried Emitter</source>
        <translation>Enterrado</translation>
    </message>
    <message>
        <source>Initial Water Conditions</source>
        <translation>Condiciones iniciales de humedad</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>Seco (succ. 10 m)</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>Húmedo (succ. 6 m)</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>Mojado (succ. 3 m)</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is no longer in the own soils database. The window shows &apos;%2&apos; instead.</source>
        <translation>El suelo &apos;%1&apos; ya no está en la base de datos de suelos propios. La ventana muestra &apos;%2&apos; en su lugar.</translation>
    </message>
    <message>
        <source>Select Soil Type For %1</source>
        <translation>Tipo de suelo de %1</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Mayor</translation>
    </message>
</context>
<context>
    <name>frmNewSoil</name>
    <message>
        <source>Invalid Value</source>
        <translation>Valor no válido</translation>
    </message>
    <message>
        <source>layered: %1 layers</source>
        <translation>en capas: %1 capas</translation>
    </message>
    <message>
        <source>New Soil</source>
        <translation>Nuevo suelo</translation>
    </message>
    <message>
        <source>Cases computed</source>
        <translation>Casos calculados</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil; it is stored once all have passed their water-balance check.</source>
        <translation>Calcular ejecuta todos los casos del suelo; se guarda si todos pasan el control del balance hídrico.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>The soil&apos;s name in the soil list, unlike every other&apos;s</source>
        <translation>El nombre del suelo en la lista de suelos, distinto de todos los demás</translation>
    </message>
    <message>
        <source>A short description</source>
        <translation>Una descripción breve</translation>
    </message>
    <message>
        <source>The soil&apos;s classification, as you name it</source>
        <translation>La clasificación del suelo, como usted la nombre</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>&amp;Textura</translation>
    </message>
    <message>
        <source>C&amp;lassification</source>
        <translation>C&amp;lasificación</translation>
    </message>
    <message>
        <source>Sand content, percent</source>
        <translation>Contenido de arena, en porcentaje</translation>
    </message>
    <message>
        <source>Silt content, percent</source>
        <translation>Contenido de limo, en porcentaje</translation>
    </message>
    <message>
        <source>Clay content, percent: shown in the soil list</source>
        <translation>Contenido de arcilla, en porcentaje: se muestra en la lista de suelos</translation>
    </message>
    <message>
        <source>Use Class &amp;Values</source>
        <translation>Usar los &amp;valores de la clase</translation>
    </message>
    <message>
        <source>Start from the parameters of the bundled soil of this texture class</source>
        <translation>Partir de los parámetros del suelo incluido de esta clase textural</translation>
    </message>
    <message>
        <source>Hydraulic Parameters (van Genuchten-Mualem)</source>
        <translation>Parámetros hidráulicos (van Genuchten-Mualem)</translation>
    </message>
    <message>
        <source>Start &amp;from</source>
        <translation>Partir &amp;de</translation>
    </message>
    <message>
        <source>A bundled soil whose parameters to start from</source>
        <translation>Un suelo incluido de cuyos parámetros partir</translation>
    </message>
    <message>
        <source>&amp;Use Values</source>
        <translation>&amp;Usar valores</translation>
    </message>
    <message>
        <source>La&amp;yers</source>
        <translation>&amp;Capas</translation>
    </message>
    <message>
        <source>Tick to make a layered soil: its layers&apos; soils give its hydraulic parameters</source>
        <translation>Marque para hacer un suelo en capas: los suelos de sus capas dan sus parámetros hidráulicos</translation>
    </message>
    <message>
        <source>Up to four layers from the surface down, each of a listed soil from its top to the next layer&apos;s top. The first layer&apos;s soil gives the texture and the clay where none are typed.</source>
        <translation>Hasta cuatro capas desde la superficie hacia abajo, cada una de un suelo de la lista desde su techo hasta el techo de la capa siguiente. El suelo de la primera capa da la textura y la arcilla si no se escriben.</translation>
    </message>
    <message>
        <source>Sand (%)</source>
        <translation>Arena (%)</translation>
    </message>
    <message>
        <source>Silt (%)</source>
        <translation>Limo (%)</translation>
    </message>
    <message>
        <source>The bundled database holds no parameters to start from</source>
        <translation>La base de datos incluida no tiene parámetros de los que partir</translation>
    </message>
    <message>
        <source>USDA texture class: none yet (sand, silt and clay summing to 100 give it)</source>
        <translation>Clase textural USDA: todavía ninguna (la dan arena, limo y arcilla que sumen 100)</translation>
    </message>
    <message>
        <source>USDA texture class: %1</source>
        <translation>Clase textural USDA: %1</translation>
    </message>
    <message>
        <source>Edit Soil</source>
        <translation>Editar suelo</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil again; its rows are replaced once all have passed their water-balance check, and windows that show it draw it anew.</source>
        <translation>Calcular vuelve a ejecutar todos los casos del suelo; sus filas se reemplazan cuando todos han pasado su comprobación del balance hídrico, y las ventanas que lo muestran lo vuelven a dibujar.</translation>
    </message>
    <message>
        <source>Give both sand and silt (%), or neither.</source>
        <translation>Indique arena y limo (%), o ninguno de los dos.</translation>
    </message>
    <message>
        <source>Sand, silt and clay (%) must sum to 100.</source>
        <translation>Arena, limo y arcilla (%) deben sumar 100.</translation>
    </message>
    <message>
        <source>A layered soil needs a second layer: add one, or untick Layers for a soil of one layer.</source>
        <translation>Un suelo en capas necesita una segunda capa: añada una, o desmarque Capas para un suelo de una sola capa.</translation>
    </message>
    <message>
        <source>%1 of %2 is above %3, the most a soil usually has.</source>
        <translation>%1 de %2 supera %3, lo máximo que suele tener un suelo.</translation>
    </message>
    <message>
        <source>Unusual Value</source>
        <translation>Valor inusual</translation>
    </message>
    <message>
        <source>%1

Continue anyway?</source>
        <translation>%1

¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>%1 (closing this window lets it go on)</source>
        <translation>%1 (al cerrar esta ventana el cálculo continúa)</translation>
    </message>
    <message>
        <source>Cancelled: nothing was stored.</source>
        <translation>Cancelado: no se guardó nada.</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>The soil was not stored: %1</source>
        <translation>El suelo no se guardó: %1</translation>
    </message>
    <message>
        <source>&amp;Sand (%)</source>
        <translation>&amp;Arena (%)</translation>
    </message>
    <message>
        <source>S&amp;ilt (%)</source>
        <translation>&amp;Limo (%)</translation>
    </message>
    <message>
        <source>&amp;Clay (%)</source>
        <translation>A&amp;rcilla (%)</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modelo</translation>
    </message>
    <message>
        <source>Standard functions</source>
        <translation>Funciones estándar</translation>
    </message>
    <message>
        <source>Air-entry head of %1 cm</source>
        <translation>Carga de entrada de aire de %1 cm</translation>
    </message>
</context>
<context>
    <name>frmPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Click Return to Return to Ombrix</source>
        <translation>Pulse Volver para volver a Ombrix</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Click to see previous page</source>
        <translation>Clic para ver la página anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Click to see next page</source>
        <translation>Clic para ver la página siguiente</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Click OK to return to Ombrix</source>
        <translation>Pulse Aceptar para volver a Ombrix</translation>
    </message>
</context>
<context>
    <name>frmScenario</name>
    <message>
        <source>Ombrix scenarios (*.ombrix)</source>
        <translation>Escenarios de Ombrix (*.ombrix)</translation>
    </message>
    <message>
        <source>Ombrix Scenario %1[*]</source>
        <translation>Escenario Ombrix %1[*]</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Compute the scenario on a thread of its own</source>
        <translation>Calcular el escenario en un hilo propio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop computing; nothing of it is kept</source>
        <translation>Detener el cálculo; no se conserva nada de él</translation>
    </message>
    <message>
        <source>Hours computed</source>
        <translation>Horas calculadas</translation>
    </message>
    <message>
        <source>Enter the scenario and press Compute.</source>
        <translation>Introduzca el escenario y pulse Calcular.</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Hour shown</source>
        <translation>Hora mostrada</translation>
    </message>
    <message>
        <source>Colour map</source>
        <translation>Mapa de colores</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>Contenido de agua</translation>
    </message>
    <message>
        <source>Degree of saturation</source>
        <translation>Grado de saturación</translation>
    </message>
    <message>
        <source>Outlines at hours</source>
        <translation>Contornos en las horas</translation>
    </message>
    <message>
        <source>Whole hours, separated by commas; the hour shown is always outlined</source>
        <translation>Horas enteras separadas por comas; la hora mostrada siempre se contornea</translation>
    </message>
    <message>
        <source>Results of every hour</source>
        <translation>Resultados de cada hora</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Depth below (m)</source>
        <translation>Profundidad (m)</translation>
    </message>
    <message>
        <source>Extent above (m)</source>
        <translation>Por encima (m)</translation>
    </message>
    <message>
        <source>Applied (L)</source>
        <translation>Aplicada (L)</translation>
    </message>
    <message>
        <source>Stored (L)</source>
        <translation>Almacenada (L)</translation>
    </message>
    <message>
        <source>Drained (L)</source>
        <translation>Drenada (L)</translation>
    </message>
    <message>
        <source>The soils could not be read.</source>
        <translation>No se pudieron leer los suelos.</translation>
    </message>
    <message>
        <source>Computing %1 h; estimating the time left...</source>
        <translation>Calculando %1 h; estimando el tiempo restante...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>%1 computed, about %2 left</source>
        <translation>%1 calculado, quedan unos %2</translation>
    </message>
    <message>
        <source>%1 computed; estimating the time left...</source>
        <translation>%1 calculado; estimando el tiempo restante...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was kept.</source>
        <translation>Cancelado: no se conservó nada.</translation>
    </message>
    <message>
        <source>The scenario was not computed: %1</source>
        <translation>El escenario no se calculó: %1</translation>
    </message>
    <message>
        <source>Computed in %1 s; the water balance closes within %2 %.</source>
        <translation>Calculado en %1 s; el balance hídrico cierra con un error de %2 % como máximo.</translation>
    </message>
    <message>
        <source>Outlines at hours: &quot;%1&quot; is not an hour of the scenario; give whole hours from 1 to %2, separated by commas.</source>
        <translation>Contornos en las horas: &quot;%1&quot; no es una hora del escenario; indique horas enteras de 1 a %2, separadas por comas.</translation>
    </message>
    <message>
        <source>Outlines at hours: the graph outlines at most %1 hours.</source>
        <translation>Contornos en las horas: el gráfico contornea como máximo %1 horas.</translation>
    </message>
    <message>
        <source>The inputs have changed: press Compute to see them.</source>
        <translation>Los datos han cambiado: pulse Calcular para verlos.</translation>
    </message>
    <message>
        <source>The scenario was not saved: %1</source>
        <translation>El escenario no se guardó: %1</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>Guardar escenario como</translation>
    </message>
    <message>
        <source>The scenario of &apos;%1&apos; is not saved. Save it?</source>
        <translation>El escenario de &apos;%1&apos; no está guardado. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>The buried dripper: inlet head %1 m, exponent %2.</source>
        <translation>El gotero enterrado: carga a la entrada %1 m, exponente %2.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>View of the row</source>
        <translation>Vista de la línea</translation>
    </message>
    <message>
        <source>Depth of the plan (m)</source>
        <translation>Profundidad de la planta (m)</translation>
    </message>
    <message>
        <source>The depth below the surface the plan shows</source>
        <translation>La profundidad bajo la superficie que muestra la planta</translation>
    </message>
    <message>
        <source>Neighbouring bulbs meet by hour %1.</source>
        <translation>Los bulbos vecinos se unen hacia la hora %1.</translation>
    </message>
    <message>
        <source>Neighbouring bulbs do not meet within %1 h.</source>
        <translation>Los bulbos vecinos no se unen en %1 h.</translation>
    </message>
    <message>
        <source>x along (m)</source>
        <translation>x a lo largo (m)</translation>
    </message>
    <message>
        <source>y across, emitter (m)</source>
        <translation>y transversal, emisor (m)</translation>
    </message>
    <message>
        <source>y across, midpoint (m)</source>
        <translation>y transversal, punto medio (m)</translation>
    </message>
    <message>
        <source>Depth below, emitter (m)</source>
        <translation>Profundidad, emisor (m)</translation>
    </message>
    <message>
        <source>Depth below, midpoint (m)</source>
        <translation>Profundidad, punto medio (m)</translation>
    </message>
    <message>
        <source>y across (m)</source>
        <translation>y transversal (m)</translation>
    </message>
    <message>
        <source>Applied (L/m)</source>
        <translation>Aplicada (L/m)</translation>
    </message>
    <message>
        <source>Stored (L/m)</source>
        <translation>Almacenada (L/m)</translation>
    </message>
    <message>
        <source>Drained (L/m)</source>
        <translation>Drenada (L/m)</translation>
    </message>
</context>
<context>
    <name>frmSoilDes</name>
    <message>
        <source>Select SoilType</source>
        <translation>Elegir tipo de suelo</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on the desired row.</source>
        <translation>Elija el tipo de suelo haciendo clic en la fila deseada.</translation>
    </message>
    <message>
        <source>Soil types</source>
        <translation>Tipos de suelo</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on appropriate row.</source>
        <translation>Haga clic en la fila del tipo de suelo.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Click to Return to Simulator</source>
        <translation>Clic para volver al simulador</translation>
    </message>
    <message>
        <source>New Soil...</source>
        <translation>Nuevo suelo...</translation>
    </message>
    <message>
        <source>Compute a soil of your own</source>
        <translation>Calcular un suelo propio</translation>
    </message>
    <message>
        <source>Remove Soil</source>
        <translation>Eliminar suelo</translation>
    </message>
    <message>
        <source>Remove the selected soil of your own</source>
        <translation>Eliminar el suelo propio seleccionado</translation>
    </message>
    <message>
        <source>&amp;Own Soils</source>
        <translation>Suelos &amp;propios</translation>
    </message>
    <message>
        <source>Edit, duplicate, export or import a soil of your own</source>
        <translation>Editar, duplicar, exportar o importar un suelo propio</translation>
    </message>
    <message>
        <source>&amp;New Soil...</source>
        <translation>&amp;Nuevo suelo...</translation>
    </message>
    <message>
        <source>&amp;Remove Soil</source>
        <translation>&amp;Eliminar suelo</translation>
    </message>
    <message>
        <source>Remove the soil &apos;%1&apos; and its wetting patterns? A window that shows it goes back to the first soil.</source>
        <translation>¿Eliminar el suelo &apos;%1&apos; y sus patrones de humedecimiento? Una ventana que lo muestre vuelve al primer suelo.</translation>
    </message>
    <message>
        <source>Duplicate Soil</source>
        <translation>Duplicar suelo</translation>
    </message>
    <message>
        <source>Name of the copy of &apos;%1&apos;:</source>
        <translation>Nombre de la copia de &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 copia</translation>
    </message>
    <message>
        <source>Export Soil</source>
        <translation>Exportar suelo</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was exported to &apos;%2&apos;.</source>
        <translation>El suelo &apos;%1&apos; se exportó a &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Import Soil</source>
        <translation>Importar suelo</translation>
    </message>
    <message>
        <source>%1
Name of the imported soil:</source>
        <translation>%1
Nombre del suelo importado:</translation>
    </message>
    <message>
        <source>&amp;Edit Soil...</source>
        <translation>&amp;Editar suelo...</translation>
    </message>
    <message>
        <source>&amp;Duplicate Soil...</source>
        <translation>&amp;Duplicar suelo...</translation>
    </message>
    <message>
        <source>E&amp;xport Soil...</source>
        <translation>E&amp;xportar suelo...</translation>
    </message>
    <message>
        <source>&amp;Import Soil...</source>
        <translation>&amp;Importar suelo...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>A software tool to display approximate wetting patterns from drippers</source>
        <translation>Una herramienta para mostrar patrones de humedecimiento aproximados de goteros</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
