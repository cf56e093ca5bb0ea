<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AcceptedRanges</name>
    <message>
        <source>above %1 to below %2</source>
        <translation>au-dessus de %1 jusqu&apos;à moins de %2</translation>
    </message>
    <message>
        <source>above %1 to %2</source>
        <translation>au-dessus de %1 jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>from %1 to below %2</source>
        <translation>de %1 à moins de %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>%1 must be a number %2.</source>
        <translation>%1 doit être un nombre %2.</translation>
    </message>
    <message>
        <source>θr (residual water content)</source>
        <translation>θr (teneur en eau résiduelle)</translation>
    </message>
    <message>
        <source>class means 0.034 to 0.100 (Carsel and Parrish 1988) and up to about 0.12 (Rosetta, Schaap et al. 2001); fits of single soils go higher</source>
        <translation>moyennes de classe de 0.034 à 0.100 (Carsel et Parrish 1988) et jusqu&apos;à environ 0.12 (Rosetta, Schaap et al. 2001) ; les ajustements de sols isolés vont plus haut</translation>
    </message>
    <message>
        <source>θs (saturated water content)</source>
        <translation>θs (teneur en eau à saturation)</translation>
    </message>
    <message>
        <source>class means 0.36 to 0.46 (Carsel and Parrish) and 0.38 to 0.49 (Rosetta); mineral soils, not peat</source>
        <translation>moyennes de classe de 0.36 à 0.46 (Carsel et Parrish) et de 0.38 à 0.49 (Rosetta) ; sols minéraux, pas de tourbe</translation>
    </message>
    <message>
        <source>α (1/cm)</source>
        <translation>α (1/cm)</translation>
    </message>
    <message>
        <source>air entry between 2 cm and 10 m of suction; class means 0.005 to 0.145 (Carsel and Parrish)</source>
        <translation>entrée d&apos;air entre 2 cm et 10 m de succion ; moyennes de classe de 0.005 à 0.145 (Carsel et Parrish)</translation>
    </message>
    <message>
        <source>class means 1.09 to 2.68 (Carsel and Parrish) and 1.25 to 3.18 (Rosetta); very uniform sands reach 4 to 8; at n = 1 the retention curve is flat</source>
        <translation>moyennes de classe de 1.09 à 2.68 (Carsel et Parrish) et de 1.25 à 3.18 (Rosetta) ; les sables très uniformes atteignent 4 à 8 ; à n = 1 la courbe de rétention est plate</translation>
    </message>
    <message>
        <source>Ks (cm/day)</source>
        <translation>Ks (cm/jour)</translation>
    </message>
    <message>
        <source>class means 0.48 (silty clay) to 712.8 cm/day (sand, Carsel and Parrish), coarse uniform sands several times more; below 0.1 cm/day a soil takes almost nothing from a dripper</source>
        <translation>moyennes de classe de 0.48 (argile limoneuse) à 712.8 cm/jour (sable, Carsel et Parrish), plusieurs fois plus pour les sables grossiers uniformes ; sous 0.1 cm/jour un sol ne prend presque rien d&apos;un goutteur</translation>
    </message>
    <message>
        <source>θs (saturated water content) must exceed θr (residual water content) by at least %1.</source>
        <translation>θs (teneur en eau à saturation) doit dépasser θr (teneur en eau résiduelle) d&apos;au moins %1.</translation>
    </message>
    <message>
        <source>The flow rate (L/h)</source>
        <translation>Le débit (L/h)</translation>
    </message>
    <message>
        <source>the rated flows of drip emitters and bubblers; below 0.1 L/h the mass balance is lost in rounding</source>
        <translation>les débits nominaux des goutteurs et des bubbleurs ; sous 0.1 L/h le bilan de masse se perd dans les arrondis</translation>
    </message>
    <message>
        <source>The initial head (cm)</source>
        <translation>La charge de pression initiale (cm)</translation>
    </message>
    <message>
        <source>from the permanent wilting point (-15 000 cm) to nearly saturated; wetter soil leaves no room for a wetting front</source>
        <translation>du point de flétrissement permanent (-15 000 cm) à presque saturé ; un sol plus humide ne laisse pas de place à un front d&apos;humectation</translation>
    </message>
    <message>
        <source>The time followed (h)</source>
        <translation>La durée suivie (h)</translation>
    </message>
    <message>
        <source>four days, watering included; the database&apos;s cases run 48 h</source>
        <translation>quatre jours, arrosage compris ; les cas de la base de données durent 48 h</translation>
    </message>
    <message>
        <source>The refinement</source>
        <translation>Le raffinement</translation>
    </message>
    <message>
        <source>coarser cells no longer resolve the emitter&apos;s 1-cm cavity; four times finer has 16 times the cells and takes about 50 times as long</source>
        <translation>des mailles plus grossières ne résolvent plus la cavité de 1 cm du goutteur ; quatre fois plus fin donne 16 fois plus de mailles et prend environ 50 fois plus de temps</translation>
    </message>
    <message>
        <source>The largest time step (h)</source>
        <translation>Le plus grand pas de temps (h)</translation>
    </message>
    <message>
        <source>shorter caps need more than 48 000 steps for the database&apos;s 48 hours; the hour table needs steps of at most an hour</source>
        <translation>des plafonds plus courts demandent plus de 48 000 pas pour les 48 heures de la base de données ; la table horaire demande des pas d&apos;une heure au plus</translation>
    </message>
    <message>
        <source>The front threshold (rise of water content)</source>
        <translation>Le seuil du front (hausse de la teneur en eau)</translation>
    </message>
    <message>
        <source>a field measurement of water content resolves about 0.01; below 0.001 the front follows the numerical tail</source>
        <translation>une mesure de terrain de la teneur en eau résout environ 0.01 ; sous 0.001 le front suit la traîne numérique</translation>
    </message>
    <message>
        <source>The air-entry head (cm)</source>
        <translation>La charge d&apos;entrée d&apos;air (cm)</translation>
    </message>
    <message>
        <source>the air-entry heads of Vogel, van Genuchten and Cislerova (2001) are a few cm; 0 gives the standard functions</source>
        <translation>les charges d&apos;entrée d&apos;air de Vogel, van Genuchten et Cislerova (2001) sont de quelques cm ; 0 donne les fonctions standard</translation>
    </message>
    <message>
        <source>The inlet head (m)</source>
        <translation>La charge à l&apos;entrée (m)</translation>
    </message>
    <message>
        <source>drip laterals run at about 5 to 20 m of water, with room either side</source>
        <translation>les rampes de goutte-à-goutte travaillent à environ 5 à 20 m de colonne d&apos;eau, avec de la marge de part et d&apos;autre</translation>
    </message>
    <message>
        <source>The emitter exponent</source>
        <translation>L&apos;exposant du goutteur</translation>
    </message>
    <message>
        <source>0 for a pressure-compensating emitter, about 0.5 for a turbulent-flow (non-compensating) one, 1 for laminar flow</source>
        <translation>0 pour un goutteur autorégulant, environ 0.5 pour un goutteur à écoulement turbulent (non autorégulant), 1 pour un écoulement laminaire</translation>
    </message>
</context>
<context>
    <name>CTextBox</name>
    <message>
        <source>Invalid Value</source>
        <translation>Valeur non valide</translation>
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
        <translation>La base de données ne contient aucune ligne pour ce cas.</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth greater than 0 %1.</source>
        <translation>Profondeur de la zone racinaire D : saisissez une profondeur supérieure à 0 %1.</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth below the buried emitter (%1).</source>
        <translation>Profondeur de la zone racinaire D : saisissez une profondeur sous le goutteur enterré (%1).</translation>
    </message>
    <message>
        <source>Root-zone depth D: %1 is not reached within %2 hours (the wetted zone reaches %3).</source>
        <translation>Profondeur de la zone racinaire D : %1 n&apos;est pas atteinte en %2 heures (la zone humectée atteint %3).</translation>
    </message>
    <message>
        <source>Emitter spacing Se: enter a spacing greater than 0 %1.</source>
        <translation>Espacement des goutteurs Se : saisissez un espacement supérieur à 0 %1.</translation>
    </message>
    <message>
        <source>Lateral spacing Sl: enter a spacing greater than 0 %1.</source>
        <translation>Espacement des rampes Sl : saisissez un espacement supérieur à 0 %1.</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2</source>
        <translation>Durée d&apos;arrosage pour atteindre D = %1 : %2</translation>
    </message>
    <message>
        <source>Wetted diameter 2r at that time: %1</source>
        <translation>Diamètre humecté 2r à ce moment : %1</translation>
    </message>
    <message>
        <source>Design rule, 80 % of 2r: Se ≤ %1</source>
        <translation>Règle de conception, 80 % de 2r : Se ≤ %1</translation>
    </message>
    <message>
        <source>Depth of water per watering: %1</source>
        <translation>Hauteur d&apos;eau par arrosage : %1</translation>
    </message>
    <message>
        <source>Width at D after %1 h: the %1-hour bulb does not reach D</source>
        <translation>Largeur à D après %1 h : le bulbe de %1 heures n&apos;atteint pas D</translation>
    </message>
    <message>
        <source>Width at D after %1 h: %2</source>
        <translation>Largeur à D après %1 h : %2</translation>
    </message>
    <message>
        <source>up to Se = 2r = %1</source>
        <translation>jusqu&apos;à Se = 2r = %1</translation>
    </message>
    <message>
        <source>Bulbs meet %1</source>
        <translation>Les bulbes se rejoignent %1</translation>
    </message>
    <message>
        <source>Bulbs meet at Se = %1: %2 (%3)</source>
        <translation>Les bulbes se rejoignent à Se = %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>a strip 2r wide, A = Se · 2r</source>
        <translation>une bande de largeur 2r, A = Se · 2r</translation>
    </message>
    <message>
        <source>separate bulbs, A = πr²</source>
        <translation>bulbes séparés, A = πr²</translation>
    </message>
    <message>
        <source>Wetted area P: %1 % (%2)</source>
        <translation>Surface humectée P : %1 % (%2)</translation>
    </message>
    <message>
        <source>Between the hourly rows the sizes are interpolated linearly in time; before the first hour from the start, when nothing is wetted.</source>
        <translation>Entre les lignes horaires, les tailles sont interpolées linéairement dans le temps ; avant la première heure, depuis le début, quand rien n&apos;est humecté.</translation>
    </message>
    <message>
        <source>Width at D: from the half-ellipse the graph draws after %1 h, r across and zplus below the emitter (zminus above): 2r√(1 − ((D − e)/zplus)²).</source>
        <translation>Largeur à D : d&apos;après la demi-ellipse que le graphique trace après %1 h, r en largeur et zplus sous le goutteur (zminus au-dessus) : 2r√(1 − ((D − e)/zplus)²).</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, A / (Se · Sl)).</source>
        <translation>Surface humectée d&apos;après Keller et Karmeli (1974) : P = 100 · min(1, A / (Se · Sl)).</translation>
    </message>
    <message>
        <source>Wetted width 2r across the row at an emitter then: %1</source>
        <translation>Largeur humectée 2r en travers de la rampe à un goutteur à ce moment : %1</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2 from the start (the watering stops after %3)</source>
        <translation>Durée d&apos;arrosage pour atteindre D = %1 : %2 depuis le début (l&apos;arrosage s&apos;arrête après %3)</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non atteinte</translation>
    </message>
    <message>
        <source>Width across the row at D after %1 h: %2 at an emitter, %3 midway</source>
        <translation>Largeur en travers de la rampe à D après %1 h : %2 à un goutteur, %3 à mi-chemin</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: yes, by hour %2 (3-D strip)</source>
        <translation>Les bulbes se rejoignent au Se de la rampe = %1 : oui, dès l&apos;heure %2 (bande 3-D)</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: not yet, in hour %2 (3-D strip)</source>
        <translation>Les bulbes se rejoignent au Se de la rampe = %1 : pas encore, à l&apos;heure %2 (bande 3-D)</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: no, not within %2 h (3-D strip)</source>
        <translation>Les bulbes se rejoignent au Se de la rampe = %1 : non, pas en %2 h (bande 3-D)</translation>
    </message>
    <message>
        <source>the row&apos;s strip, A = %1 per emitter</source>
        <translation>la bande de la rampe, A = %1 par goutteur</translation>
    </message>
    <message>
        <source>Buried emitter at %1 (%2): the zone&apos;s bottom is the emitter depth e + zplus.</source>
        <translation>Goutteur enterré à %1 (%2) : le fond de la zone est la profondeur du goutteur e + zplus.</translation>
    </message>
    <message>
        <source>the scenario&apos;s</source>
        <translation>celle du scénario</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Options du graphique</translation>
    </message>
    <message>
        <source>Emitter row: Se is the row&apos;s, and the answers come from its 3-D strip instead of the 2r rule: r is the half-width across the row at an emitter, D is reached where the zone first gets to it below an emitter or midway, the bulbs meet from the hour the row&apos;s did, and A is Se times the mean of the widths at an emitter and midway once they meet (before, the bulb&apos;s plan, π times its extents along and across the row).</source>
        <translation>Rampe de goutteurs : Se est celui de la rampe, et les réponses viennent de sa bande 3-D au lieu de la règle de 2r : r est la demi-largeur en travers de la rampe à un goutteur, D est atteinte là où la zone y arrive d&apos;abord, sous un goutteur ou à mi-chemin, les bulbes se rejoignent dès l&apos;heure où ceux de la rampe l&apos;ont fait, et A vaut Se fois la moyenne des largeurs à un goutteur et à mi-chemin une fois rejoints (avant, le plan du bulbe, π fois ses étendues le long et en travers de la rampe).</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>Wetted width 2r across the line then: %1</source>
        <translation>Largeur humectée 2r en travers de la ligne à ce moment : %1</translation>
    </message>
    <message>
        <source>Bulbs meet: always, a continuous line has no separate emitters to space</source>
        <translation>Les bulbes se rejoignent : toujours, une ligne continue n&apos;a pas de goutteurs séparés à espacer</translation>
    </message>
    <message>
        <source>Water per metre of line</source>
        <translation>Eau par mètre de ligne</translation>
    </message>
    <message>
        <source>Water per emitter</source>
        <translation>Eau par goutteur</translation>
    </message>
    <message>
        <source>%1: %2 (applied in the first %3 at %4)</source>
        <translation>%1 : %2 (apportée pendant les %3 premières à %4)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 for %4 h)</source>
        <translation>%1 : %2 (%3 pendant %4 h)</translation>
    </message>
    <message>
        <source>a strip w = 2r wide along the line, P = w / Sl</source>
        <translation>une bande de largeur w = 2r le long de la ligne, P = w / Sl</translation>
    </message>
    <message>
        <source>Continuous line: the wetted zone is a strip along the line from the start, so there is no spacing to meet and Se is not read; r is the half-width across the line and the water is per metre of line.</source>
        <translation>Ligne continue : la zone humectée est une bande le long de la ligne dès le début, il n&apos;y a donc pas d&apos;espacement de jonction et Se n&apos;est pas lu ; r est la demi-largeur en travers de la ligne et l&apos;eau est par mètre de ligne.</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, w / Sl), w = 2r.</source>
        <translation>Surface humectée d&apos;après Keller et Karmeli (1974) : P = 100 · min(1, w / Sl), w = 2r.</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none; the time is counted from the start of watering.</source>
        <translation>%1 : l&apos;eau apportée jusqu&apos;à ce moment (la colonne Apportée de la table horaire, interpolée), pas débit × durée : les pauses du programme n&apos;apportent rien ; la durée est comptée depuis le début de l&apos;arrosage.</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none, and its watering stops after %2; the time is counted from the start of watering.</source>
        <translation>%1 : l&apos;eau apportée jusqu&apos;à ce moment (la colonne Apportée de la table horaire, interpolée), pas débit × durée : les pauses du programme n&apos;apportent rien, et son arrosage s&apos;arrête après %2 ; la durée est comptée depuis le début de l&apos;arrosage.</translation>
    </message>
</context>
<context>
    <name>DisplayUnits</name>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>US customary</source>
        <translation>Usuel américain</translation>
    </message>
</context>
<context>
    <name>EmitterShortfall</name>
    <message>
        <source>At %1 L/h this soil takes only %2 L/h after %3 hours</source>
        <translation>À %1 L/h ce sol ne prend que %2 L/h après %3 heures</translation>
    </message>
    <message>
        <source>The ponded water reached the edge of the computed domain in hour %1</source>
        <translation>L&apos;eau en flaque a atteint le bord du domaine calculé à l&apos;heure %1</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; has an empty value (%2).</source>
        <translation>Les données de simulation de « %1 » ont une valeur vide (%2).</translation>
    </message>
</context>
<context>
    <name>GraphAxes</name>
    <message>
        <source>Depth (%1)</source>
        <translation>Profondeur (%1)</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>Distance (%1)</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <source>emitter buried %1 deep.</source>
        <translation>goutteur enterré à %1 de profondeur.</translation>
    </message>
    <message>
        <source>emitter on the surface.</source>
        <translation>goutteur en surface.</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter, %3 above it</source>
        <translation>%1 de chaque côté, %2 sous le goutteur, %3 au-dessus</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter</source>
        <translation>%1 de chaque côté, %2 sous le goutteur</translation>
    </message>
    <message>
        <source>No wetting pattern drawn.</source>
        <translation>Aucun profil d&apos;humectation tracé.</translation>
    </message>
</context>
<context>
    <name>GraphEllipse</name>
    <message>
        <source>Wetting pattern</source>
        <translation>Profil d&apos;humectation</translation>
    </message>
</context>
<context>
    <name>GraphPictureMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Save Picture As...</source>
        <translation>Enregistrer l&apos;image sous...</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>PNG Picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>GuardedStep</name>
    <message>
        <source>The simulation data could not be read: %1</source>
        <translation>Les données de simulation n&apos;ont pas pu être lues : %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Rubriques</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Tapez un mot-clé</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>This link cannot be shown in the help:
%1</source>
        <translation>Ce lien ne peut pas être affiché dans l&apos;aide :
%1</translation>
    </message>
    <message>
        <source>This link leads out of the help to
%1

Open it in your web browser or mail program?</source>
        <translation>Ce lien sort de l&apos;aide vers
%1

L&apos;ouvrir dans votre navigateur web ou votre logiciel de messagerie ?</translation>
    </message>
</context>
<context>
    <name>HtmlHelp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1 or %2e-2</source>
        <translation>%1 ou %2e-2</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2.</source>
        <translation>%1 doit être un nombre entier %2.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not one: numbers are written like %3.</source>
        <translation>%1 « %2 » n&apos;en est pas un : les nombres s&apos;écrivent comme %3.</translation>
    </message>
</context>
<context>
    <name>OwnSoilRules</name>
    <message>
        <source>The %1 may not hold control characters, tabs, line breaks or invisible characters.</source>
        <translation>Le champ %1 ne peut contenir ni caractères de contrôle, ni tabulations, ni sauts de ligne, ni caractères invisibles.</translation>
    </message>
    <message>
        <source>The %1 may have at most %2 characters; this one has %3.</source>
        <translation>Le champ %1 peut avoir au plus %2 caractères ; celui-ci en a %3.</translation>
    </message>
    <message>
        <source>layer %1 (%2): %3</source>
        <translation>couche %1 (%2) : %3</translation>
    </message>
    <message>
        <source>Clay (%)</source>
        <translation>Argile (%)</translation>
    </message>
    <message>
        <source>The soil needs a name.</source>
        <translation>Le sol doit avoir un nom.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>The name may not be a whole number: a number chooses the soil of that number.</source>
        <translation>Le nom ne peut pas être un nombre entier : un nombre choisit le sol de ce numéro.</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>texture</translation>
    </message>
    <message>
        <source>classification</source>
        <translation>classification</translation>
    </message>
</context>
<context>
    <name>OwnSoilsCheck</name>
    <message>
        <source>is damaged (%1)</source>
        <translation>est endommagée (%1)</translation>
    </message>
    <message>
        <source>has no table %1</source>
        <translation>n&apos;a pas de table %1</translation>
    </message>
    <message>
        <source>has %1 as a view, not as a table</source>
        <translation>a %1 comme vue, pas comme table</translation>
    </message>
    <message>
        <source>has no column %1 in its table %2</source>
        <translation>n&apos;a pas de colonne %1 dans sa table %2</translation>
    </message>
    <message>
        <source>was computed for other flow rates than the bundled database&apos;s</source>
        <translation>a été calculée pour d&apos;autres débits que ceux de la base de données fournie</translation>
    </message>
    <message>
        <source>was computed for other times than the bundled database&apos;s</source>
        <translation>a été calculée pour d&apos;autres durées que celles de la base de données fournie</translation>
    </message>
    <message>
        <source>holds soil numbers below %1 in its table %2</source>
        <translation>contient des numéros de sol inférieurs à %1 dans sa table %2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; %2. Only the bundled soils are listed.</source>
        <translation>La base de données des sols personnels « %1 » %2. Seuls les sols fournis sont listés.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; holds soils whose names other soils have already; they are left out: %2.</source>
        <translation>La base de données des sols personnels « %1 » contient des sols dont d&apos;autres sols portent déjà le nom ; ils sont ignorés : %2.</translation>
    </message>
</context>
<context>
    <name>OwnSoilsLink</name>
    <message>
        <source>The own soils database &apos;%1&apos; is missing. Only the bundled soils are listed.</source>
        <translation>La base de données des sols personnels « %1 » est absente. Seuls les sols fournis sont listés.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be read (%2). Only the bundled soils are listed.</source>
        <translation>La base de données des sols personnels « %1 » ne peut pas être lue (%2). Seuls les sols fournis sont listés.</translation>
    </message>
</context>
<context>
    <name>OwnSoilsStore</name>
    <message>
        <source>The soil of &apos;%1&apos; could not be copied in memory.</source>
        <translation>Le sol de « %1 » n&apos;a pas pu être copié en mémoire.</translation>
    </message>
    <message>
        <source>No memory to copy &apos;%1&apos;.</source>
        <translation>Pas assez de mémoire pour copier « %1 ».</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be written: %2.</source>
        <translation>La base de données des sols personnels « %1 » ne peut pas être écrite : %2.</translation>
    </message>
    <message>
        <source>No own soil in &apos;%1&apos; is named &apos;%2&apos;.</source>
        <translation>Aucun sol personnel de « %1 » ne s&apos;appelle « %2 ».</translation>
    </message>
    <message>
        <source>An own soil is added one at a time.</source>
        <translation>Les sols personnels s&apos;ajoutent un à la fois.</translation>
    </message>
    <message>
        <source>An own soil is recomputed one at a time.</source>
        <translation>Les sols personnels se recalculent un à la fois.</translation>
    </message>
    <message>
        <source>The own soil %1 is no longer in &apos;%2&apos;; nothing was stored.</source>
        <translation>Le sol personnel %1 n&apos;est plus dans « %2 » ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>There is no own soils database &apos;%1&apos;.</source>
        <translation>Il n&apos;y a pas de base de données des sols personnels « %1 ».</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; cannot be written: %2.</source>
        <translation>Le fichier de sol « %1 » ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; was not imported: %2</source>
        <translation>Le fichier de sol « %1 » n&apos;a pas été importé : %2</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture could not be drawn into &quot;%1&quot;.</source>
        <translation>L&apos;image n&apos;a pas pu être dessinée dans « %1 ».</translation>
    </message>
    <message>
        <source>The picture can be saved as %1 only, not as &quot;%2&quot;.</source>
        <translation>L&apos;image ne peut être enregistrée qu&apos;en %1, pas en « %2 ».</translation>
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
        <translation>En travers de la rampe, à un goutteur</translation>
    </message>
    <message>
        <source>Across the row, between emitters</source>
        <translation>En travers de la rampe, entre goutteurs</translation>
    </message>
    <message>
        <source>Along the row</source>
        <translation>Le long de la rampe</translation>
    </message>
    <message>
        <source>Plan at a depth</source>
        <translation>Plan à une profondeur</translation>
    </message>
</context>
<context>
    <name>ScenarioDesignSource</name>
    <message>
        <source>No scenario computed yet</source>
        <translation>Aucun scénario calculé pour l&apos;instant</translation>
    </message>
    <message>
        <source>Compute the scenario to see its design answers.</source>
        <translation>Calculez le scénario pour voir ses réponses de conception.</translation>
    </message>
    <message>
        <source>The window&apos;s inputs have changed since: these answers are the computed scenario&apos;s.</source>
        <translation>Les données de la fenêtre ont changé depuis : ces réponses sont celles du scénario calculé.</translation>
    </message>
    <message>
        <source>buried emitter, row, emitters %1 m apart</source>
        <translation>goutteur enterré, rampe, goutteurs espacés de %1 m</translation>
    </message>
    <message>
        <source>surface emitter, row, emitters %1 m apart</source>
        <translation>goutteur en surface, rampe, goutteurs espacés de %1 m</translation>
    </message>
    <message>
        <source>buried continuous line</source>
        <translation>ligne continue enterrée</translation>
    </message>
    <message>
        <source>surface continuous line</source>
        <translation>ligne continue en surface</translation>
    </message>
    <message>
        <source>buried emitter</source>
        <translation>goutteur enterré</translation>
    </message>
    <message>
        <source>surface emitter</source>
        <translation>goutteur en surface</translation>
    </message>
    <message>
        <source>%1 l/hr per m</source>
        <translation>%1 l/h par m</translation>
    </message>
    <message>
        <source>%1 l/hr</source>
        <translation>%1 l/h</translation>
    </message>
    <message>
        <source>%1, %2, %3, initially %4, %5 h followed</source>
        <translation>%1, %2, %3, au départ %4, %5 h suivies</translation>
    </message>
    <message>
        <source>%1 (the row&apos;s)</source>
        <translation>%1 (celui de la rampe)</translation>
    </message>
    <message>
        <source>continuous line</source>
        <translation>ligne continue</translation>
    </message>
</context>
<context>
    <name>ScenarioGraph</name>
    <message>
        <source>Along the row</source>
        <translation>Le long de la rampe</translation>
    </message>
    <message>
        <source>Across the row</source>
        <translation>En travers de la rampe</translation>
    </message>
</context>
<context>
    <name>ScenarioInputsPanel</name>
    <message>
        <source>The emitter depth (m)</source>
        <translation>La profondeur du goutteur (m)</translation>
    </message>
    <message>
        <source>The watering&apos;s hours</source>
        <translation>Les heures de l&apos;arrosage</translation>
    </message>
    <message>
        <source>The watering&apos;s minutes</source>
        <translation>Les minutes de l&apos;arrosage</translation>
    </message>
    <message>
        <source>Soil and Emitter</source>
        <translation>Sol et goutteur</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>A bundled soil, or an own soil (with its layers)</source>
        <translation>Un sol fourni ou un sol personnel (avec ses couches)</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Buried, depth (m)</source>
        <translation>Enterré, profondeur (m)</translation>
    </message>
    <message>
        <source>Flow (L/h)</source>
        <translation>Débit (L/h)</translation>
    </message>
    <message>
        <source>Soil profile</source>
        <translation>Profil de sol</translation>
    </message>
    <message>
        <source>Layers of soils from the surface down, up to four</source>
        <translation>Couches de sols depuis la surface vers le bas, jusqu&apos;à quatre</translation>
    </message>
    <message>
        <source>Watering</source>
        <translation>Arrosage</translation>
    </message>
    <message>
        <source>One watering</source>
        <translation>Un arrosage</translation>
    </message>
    <message>
        <source>Pulses (h)</source>
        <translation>Impulsions (h)</translation>
    </message>
    <message>
        <source>The pulses: on and off durations in hours, on first</source>
        <translation>Les impulsions : durées de marche et d&apos;arrêt en heures, la marche d&apos;abord</translation>
    </message>
    <message>
        <source>on; off; on; ...</source>
        <translation>marche ; arrêt ; marche ; ...</translation>
    </message>
    <message>
        <source>Total time (h)</source>
        <translation>Durée totale (h)</translation>
    </message>
    <message>
        <source>Initial Water Conditions</source>
        <translation>Conditions initiales d&apos;humidité</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>Sec (succ. 10 m)</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>Frais (succ. 6 m)</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>Humide (succ. 3 m)</translation>
    </message>
    <message>
        <source>Head (cm)</source>
        <translation>Charge de pression (cm)</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>Teneur en eau</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³)</source>
        <translation>La teneur en eau initiale (m³/m³)</translation>
    </message>
    <message>
        <source>Choose a soil: the databases offer none with its parameters.</source>
        <translation>Choisissez un sol : les bases de données n&apos;en proposent aucun avec ses paramètres.</translation>
    </message>
    <message>
        <source>Soil profile: %1</source>
        <translation>Profil de sol : %1</translation>
    </message>
    <message>
        <source>The watering must last at least a minute.</source>
        <translation>L&apos;arrosage doit durer au moins une minute.</translation>
    </message>
    <message>
        <source>The pulses need on and off durations in hours, such as %1, not &quot;%2&quot;.</source>
        <translation>Les impulsions demandent des durées de marche et d&apos;arrêt en heures, comme %1, pas « %2 ».</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³) of %1</source>
        <translation>La teneur en eau initiale (m³/m³) de %1</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2</source>
        <translation>%1 du goutteur enterré, %2</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2: 0 compensating, 0.5 turbulent, 1 laminar</source>
        <translation>%1 du goutteur enterré, %2 : 0 autorégulant, 0.5 turbulent, 1 laminaire</translation>
    </message>
    <message>
        <source>Inlet head (m)</source>
        <translation>Charge à l&apos;entrée (m)</translation>
    </message>
    <message>
        <source>Emitter exponent</source>
        <translation>Exposant du goutteur</translation>
    </message>
    <message>
        <source>The emitter spacing (m)</source>
        <translation>L&apos;espacement des goutteurs (m)</translation>
    </message>
    <message>
        <source>Flow (L/h per m)</source>
        <translation>Débit (L/h par m)</translation>
    </message>
    <message>
        <source>Emitters</source>
        <translation>Goutteurs</translation>
    </message>
    <message>
        <source>Single emitter</source>
        <translation>Un goutteur</translation>
    </message>
    <message>
        <source>Row, spacing (m)</source>
        <translation>Rampe, espacement (m)</translation>
    </message>
    <message>
        <source>Continuous line (drip tape)</source>
        <translation>Ligne continue (gaine de goutte-à-goutte)</translation>
    </message>
    <message>
        <source>Emitters this far apart along a lateral, computed in three dimensions</source>
        <translation>Goutteurs espacés de cette distance le long d&apos;une rampe, calculés en trois dimensions</translation>
    </message>
    <message>
        <source>A line source: the flow is per metre of line</source>
        <translation>Une source linéaire : le débit est par mètre de ligne</translation>
    </message>
</context>
<context>
    <name>SettingsSaveNotice</name>
    <message>
        <source>The settings could not be saved to %1; changes made now are lost when Ombrix closes.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1 ; les changements faits maintenant seront perdus à la fermeture d&apos;Ombrix.</translation>
    </message>
</context>
<context>
    <name>SimulationDesignSource</name>
    <message>
        <source>moist soil</source>
        <translation>sol frais</translation>
    </message>
    <message>
        <source>wet soil</source>
        <translation>sol humide</translation>
    </message>
    <message>
        <source>dry soil</source>
        <translation>sol sec</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, buried emitter, %3</source>
        <translation>%1, %2 l/h, goutteur enterré, %3</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, surface emitter, %3</source>
        <translation>%1, %2 l/h, goutteur en surface, %3</translation>
    </message>
    <message>
        <source>The simulation data could not be read: %1</source>
        <translation>Les données de simulation n&apos;ont pas pu être lues : %1</translation>
    </message>
</context>
<context>
    <name>SoilComputation</name>
    <message>
        <source>The soil &apos;%1&apos; is being computed: wait until it is stored, or cancel it.</source>
        <translation>Le sol « %1 » est en cours de calcul : attendez qu&apos;il soit enregistré, ou annulez-le.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>All %1 cases computed; storing the soil...</source>
        <translation>Les %1 cas sont calculés ; enregistrement du sol...</translation>
    </message>
    <message>
        <source>Computing %1 cases; estimating the time left...</source>
        <translation>Calcul de %1 cas ; estimation du temps restant...</translation>
    </message>
    <message>
        <source>%1 of %2 cases computed, about %3 left</source>
        <translation>%1 cas sur %2 calculés, environ %3 restantes</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is still being computed; quitting stores nothing. Quit anyway?</source>
        <translation>Le sol « %1 » est encore en cours de calcul ; quitter n&apos;enregistre rien. Quitter quand même ?</translation>
    </message>
</context>
<context>
    <name>SoilComputationPanel</name>
    <message>
        <source>Cases computed</source>
        <translation>Cas calculés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop computing the soil; nothing is stored</source>
        <translation>Arrêter le calcul du sol ; rien n&apos;est enregistré</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is computed and stored: every window&apos;s soil list has it.</source>
        <translation>Le sol « %1 » est calculé et enregistré : la liste des sols de chaque fenêtre le contient.</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was not stored: %2</source>
        <translation>Le sol « %1 » n&apos;a pas été enregistré : %2</translation>
    </message>
</context>
<context>
    <name>SoilCurvesView</name>
    <message>
        <source>Retention and conductivity curves</source>
        <translation>Courbes de rétention et de conductivité</translation>
    </message>
    <message>
        <source>Suction |h| (cm), log scale</source>
        <translation>Succion |h| (cm), échelle logarithmique</translation>
    </message>
    <message>
        <source>θ (cm³/cm³)</source>
        <translation>θ (cm³/cm³)</translation>
    </message>
    <message>
        <source>K (cm/day), log scale</source>
        <translation>K (cm/jour), échelle logarithmique</translation>
    </message>
    <message>
        <source>The retention and conductivity curves show here once θr, θs, α, n and Ks are valid.</source>
        <translation>Les courbes de rétention et de conductivité s&apos;affichent ici dès que θr, θs, α, n et Ks sont valides.</translation>
    </message>
</context>
<context>
    <name>SoilFile</name>
    <message>
        <source>The soil file &apos;%1&apos; %2.</source>
        <translation>Le fichier de sol « %1 » %2.</translation>
    </message>
    <message>
        <source>is not a soil file of Ombrix</source>
        <translation>n&apos;est pas un fichier de sol d&apos;Ombrix</translation>
    </message>
    <message>
        <source>is damaged (its format version &apos;%1&apos; is no version)</source>
        <translation>est endommagé (sa version de format « %1 » n&apos;est pas une version)</translation>
    </message>
    <message>
        <source>was written by a newer version of Ombrix (soil file format %1; this version reads format %2 and older)</source>
        <translation>a été écrit par une version plus récente d&apos;Ombrix (format de fichier de sol %1 ; cette version lit le format %2 et les précédents)</translation>
    </message>
    <message>
        <source>is damaged (its table %1 has %2 rows of the soil&apos;s %3)</source>
        <translation>est endommagé (sa table %1 a %2 lignes du sol sur %3)</translation>
    </message>
    <message>
        <source>Soil files (*%1)</source>
        <translation>Fichiers de sol (*%1)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lue (%1)</translation>
    </message>
</context>
<context>
    <name>SoilLayerRows</name>
    <message>
        <source>below %1</source>
        <translation>sous %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>parameters as typed</source>
        <translation>paramètres saisis</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3
%4</source>
        <translation>Couche %1, %2 : %3
%4</translation>
    </message>
</context>
<context>
    <name>SoilModel</name>
    <message>
        <source>standard van Genuchten-Mualem functions (van Genuchten 1980; Mualem 1976)</source>
        <translation>fonctions standard de van Genuchten-Mualem (van Genuchten 1980 ; Mualem 1976)</translation>
    </message>
    <message>
        <source>van Genuchten-Mualem functions with an air-entry head of %1 cm (Vogel, van Genuchten and Cislerova 2001; Ippisch, Vogel and Bastian 2006)</source>
        <translation>fonctions de van Genuchten-Mualem avec une charge d&apos;entrée d&apos;air de %1 cm (Vogel, van Genuchten et Cislerova 2001 ; Ippisch, Vogel et Bastian 2006)</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modèle : %1</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>Couche %1 : %2</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3</source>
        <translation>Couche %1, %2 : %3</translation>
    </message>
    <message>
        <source>Model of each layer:</source>
        <translation>Modèle de chaque couche :</translation>
    </message>
    <message>
        <source>The database&apos;s rule: n below %1 takes the air-entry head of %2 cm, without which K falls so steeply at saturation that the time steps of fine soils collapse.</source>
        <translation>La règle de la base de données : un n inférieur à %1 prend la charge d&apos;entrée d&apos;air de %2 cm, sans laquelle K chute si brusquement près de la saturation que les pas de temps des sols fins s&apos;effondrent.</translation>
    </message>
</context>
<context>
    <name>SoilNamePrompt</name>
    <message>
        <source>Invalid Value</source>
        <translation>Valeur non valide</translation>
    </message>
</context>
<context>
    <name>SoilProfileEditor</name>
    <message>
        <source>Layer %1</source>
        <translation>Couche %1</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Ajouter une couche</translation>
    </message>
    <message>
        <source>Add a layer below the last one (four at most)</source>
        <translation>Ajouter une couche sous la dernière (quatre au plus)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>top (m)</source>
        <translation>haut (m)</translation>
    </message>
    <message>
        <source>The first layer starts at the surface</source>
        <translation>La première couche commence à la surface</translation>
    </message>
    <message>
        <source>The depth of the layer&apos;s top below the surface, in metres</source>
        <translation>La profondeur du haut de la couche sous la surface, en mètres</translation>
    </message>
    <message>
        <source>Soil of layer %1</source>
        <translation>Sol de la couche %1</translation>
    </message>
    <message>
        <source>Top of layer %1</source>
        <translation>Haut de la couche %1</translation>
    </message>
    <message>
        <source>Take layer %1 out</source>
        <translation>Retirer la couche %1</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>Couche %1 (%2)</translation>
    </message>
    <message>
        <source>Layer %1: choose its soil.</source>
        <translation>Couche %1 : choisissez son sol.</translation>
    </message>
    <message>
        <source>%1: no such soil is listed.</source>
        <translation>%1 : ce sol n&apos;est pas dans la liste.</translation>
    </message>
    <message>
        <source>%1: that soil is layered itself; a layer is of one soil.</source>
        <translation>%1 : ce sol est lui-même en couches ; une couche est d&apos;un seul sol.</translation>
    </message>
    <message>
        <source>%1: its top &quot;%2&quot; is not a number of metres; numbers are written like %3.</source>
        <translation>%1 : son haut « %2 » n&apos;est pas un nombre de mètres ; les nombres s&apos;écrivent comme %3.</translation>
    </message>
</context>
<context>
    <name>TextureTriangle</name>
    <message>
        <source>Sand</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Loamy Sand</source>
        <translation>Sable loameux</translation>
    </message>
    <message>
        <source>Sandy Loam</source>
        <translation>Loam sableux</translation>
    </message>
    <message>
        <source>Loam</source>
        <translation>Loam</translation>
    </message>
    <message>
        <source>Silt Loam</source>
        <translation>Loam limoneux</translation>
    </message>
    <message>
        <source>Silt</source>
        <translation>Limon</translation>
    </message>
    <message>
        <source>Sandy Clay Loam</source>
        <translation>Loam sablo-argileux</translation>
    </message>
    <message>
        <source>Clay Loam</source>
        <translation>Loam argileux</translation>
    </message>
    <message>
        <source>Silty Clay Loam</source>
        <translation>Loam limono-argileux</translation>
    </message>
    <message>
        <source>Sandy Clay</source>
        <translation>Argile sableuse</translation>
    </message>
    <message>
        <source>Silty Clay</source>
        <translation>Argile limoneuse</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>Argile</translation>
    </message>
</context>
<context>
    <name>basExport</name>
    <message>
        <source>Print Data to File</source>
        <translation>Imprimer les données dans un fichier</translation>
    </message>
    <message>
        <source>Simulation Data (*.dat)</source>
        <translation>Données de simulation (*.dat)</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; could not be read: %2</source>
        <translation>Les données de simulation de « %1 » n&apos;ont pas pu être lues : %2</translation>
    </message>
    <message>
        <source>only part of it could be written; the disc may be full</source>
        <translation>une partie seulement a pu être écrite ; le disque est peut-être plein</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>basMDIMain</name>
    <message>
        <source>Ombrix Simulation %1</source>
        <translation>Simulation Ombrix %1</translation>
    </message>
    <message>
        <source>Exit Ombrix Simulator</source>
        <translation>Quitter le simulateur Ombrix</translation>
    </message>
    <message>
        <source>Print Simulation</source>
        <translation>Imprimer la simulation</translation>
    </message>
    <message>
        <source>Print PreView of Simulation</source>
        <translation>Aperçu avant impression de la simulation</translation>
    </message>
    <message>
        <source>Create Graph of Simulation</source>
        <translation>Créer un graphique de la simulation</translation>
    </message>
    <message>
        <source>Update Simulation</source>
        <translation>Mettre à jour la simulation</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>Type de sol</translation>
    </message>
    <message>
        <source>Design Watering Time and Spacing</source>
        <translation>Concevoir la durée d&apos;arrosage et l&apos;espacement</translation>
    </message>
</context>
<context>
    <name>basPrint</name>
    <message>
        <source>Page Number %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>PrintPRO error: %1</source>
        <translation>Erreur PrintPRO : %1</translation>
    </message>
</context>
<context>
    <name>clsUserConLayer</name>
    <message>
        <source>%1 Hour</source>
        <translation>%1 heure</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>Logo d&apos;Ombrix</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>Description de l&apos;application</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>Avertissement : ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>frmDesign</name>
    <message>
        <source>%1: enter a number of %2, such as 0.3, not &apos;%3&apos;.</source>
        <translation>%1 : saisissez un nombre de %2, comme 0.3, pas « %3 ».</translation>
    </message>
    <message>
        <source>Design - %1</source>
        <translation>Conception - %1</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Root-zone depth D</source>
        <translation>Profondeur de la zone racinaire D</translation>
    </message>
    <message>
        <source>Emitter spacing Se</source>
        <translation>Espacement des goutteurs Se</translation>
    </message>
    <message>
        <source>Lateral spacing Sl</source>
        <translation>Espacement des rampes Sl</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <translation>Conception : %1</translation>
    </message>
</context>
<context>
    <name>frmGraphOptions</name>
    <message>
        <source>Graph Options</source>
        <translation>Options du graphique</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>General  Options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Graphing General Options</source>
        <translation>Options générales du graphique</translation>
    </message>
    <message>
        <source>Axis Options</source>
        <translation>Options des axes</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Select Line Width in Points between 1 and 5</source>
        <translation>Choisissez l&apos;épaisseur de trait en points entre 1 et 5</translation>
    </message>
    <message>
        <source>Select Emitter Depth between 0.1 - 1.5 m</source>
        <translation>Choisissez la profondeur du goutteur entre 0.1 et 1.5 m</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur de trait</translation>
    </message>
    <message>
        <source>Emitter Depth</source>
        <translation>Profondeur du goutteur</translation>
    </message>
    <message>
        <source>Check for Logarithmic Timescale simulation</source>
        <translation>Cochez pour une simulation à échelle de temps logarithmique</translation>
    </message>
    <message>
        <source>Logarithimic Time Scale</source>
        <translation>Échelle de temps logarithmique</translation>
    </message>
    <message>
        <source>Check if you want the Graph Background to be colored</source>
        <translation>Cochez si vous voulez un fond de graphique coloré</translation>
    </message>
    <message>
        <source>Color Background</source>
        <translation>Fond coloré</translation>
    </message>
    <message>
        <source>Time steps</source>
        <translation>Pas de temps</translation>
    </message>
    <message>
        <source>Insert No. of Time Steps 1 - 6</source>
        <translation>Saisissez le nombre de pas de temps, de 1 à 6</translation>
    </message>
    <message>
        <source>No. Time Steps</source>
        <translation>Nb de pas de temps</translation>
    </message>
    <message>
        <source>Select Time Step Color</source>
        <translation>Choisissez la couleur du pas de temps</translation>
    </message>
    <message>
        <source>Click to Go to Previouse Time Step</source>
        <translation>Cliquez pour aller au pas de temps précédent</translation>
    </message>
    <message>
        <source>Double Click to Select Color</source>
        <translation>Double-cliquez pour choisir la couleur</translation>
    </message>
    <message>
        <source>Click to Go to Next Time Step color</source>
        <translation>Cliquez pour aller à la couleur du pas de temps suivant</translation>
    </message>
    <message>
        <source>Time step colour</source>
        <translation>Couleur du pas de temps</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Check to draw a metre across as long as a metre down</source>
        <translation>Cochez pour tracer un mètre en largeur aussi long qu&apos;un mètre en profondeur</translation>
    </message>
    <message>
        <source>Equal scale</source>
        <translation>Même échelle</translation>
    </message>
    <message>
        <source>Check to title each axis with its unit</source>
        <translation>Cochez pour donner à chaque axe un titre avec son unité</translation>
    </message>
    <message>
        <source>Axis titles with units</source>
        <translation>Titres d&apos;axes avec unités</translation>
    </message>
    <message>
        <source>Units of the axes, readout, legend, export and design answers</source>
        <translation>Unités des axes, de la lecture, de la légende, de l&apos;export et des réponses de conception</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Check to Autoscale the  %1 Axis</source>
        <translation>Cochez pour mettre l&apos;axe %1 à l&apos;échelle automatiquement</translation>
    </message>
    <message>
        <source>Auto Scale %1 Axis</source>
        <translation>Échelle automatique de l&apos;axe %1</translation>
    </message>
    <message>
        <source>Enter the Maximum %1 value between .2 - 2</source>
        <translation>Saisissez la valeur maximale de %1 entre .2 et 2</translation>
    </message>
    <message>
        <source>Enter the %1 axis no of Decimal Places betwee 0-2</source>
        <translation>Saisissez le nombre de décimales de l&apos;axe %1 entre 0 et 2</translation>
    </message>
    <message>
        <source>Max. %1 Axis</source>
        <translation>Max. axe %1</translation>
    </message>
    <message>
        <source>No. Dec Places</source>
        <translation>Nb de décimales</translation>
    </message>
    <message>
        <source>Select Emitter Depth between %1 - %2 %3</source>
        <translation>Choisissez la profondeur du goutteur entre %1 et %2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum X value between %1 - %2 %3</source>
        <translation>Saisissez la valeur maximale de X entre %1 et %2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum Y value between %1 - %2 %3</source>
        <translation>Saisissez la valeur maximale de Y entre %1 et %2 %3</translation>
    </message>
    <message>
        <source>Time Step 1</source>
        <translation>Pas de temps 1</translation>
    </message>
    <message>
        <source>Time Step %1</source>
        <translation>Pas de temps %1</translation>
    </message>
    <message>
        <source>First Field must be Entered</source>
        <translation>Le premier champ doit être rempli</translation>
    </message>
    <message>
        <source>Second Field must be Entered</source>
        <translation>Le deuxième champ doit être rempli</translation>
    </message>
</context>
<context>
    <name>frmMDIMain</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New Scenario...</source>
        <translation>Nouveau scénario...</translation>
    </message>
    <message>
        <source>Open Scenario...</source>
        <translation>Ouvrir un scénario...</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>Enregistrer le scénario</translation>
    </message>
    <message>
        <source>Save Scenario As...</source>
        <translation>Enregistrer le scénario sous...</translation>
    </message>
    <message>
        <source>Print &amp;Data to File</source>
        <translation>Imprimer les &amp;données dans un fichier</translation>
    </message>
    <message>
        <source>Print Pre&amp;View</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Design...</source>
        <translation>Conception...</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>Logo d&apos;Ombrix</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Ouvrir un scénario</translation>
    </message>
    <message>
        <source>Ombrix scenarios (*.ombrix);;All files (*)</source>
        <translation>Scénarios Ombrix (*.ombrix);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The scenario was not opened: %1</source>
        <translation>Le scénario n&apos;a pas été ouvert : %1</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>À propos d&apos;Ombrix</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pointer position</source>
        <translation>Position du pointeur</translation>
    </message>
    <message>
        <source>Emitter delivery</source>
        <translation>Débit fourni par le goutteur</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>Type de sol</translation>
    </message>
    <message>
        <source>Click To Select Soil Type</source>
        <translation>Cliquez pour choisir le type de sol</translation>
    </message>
    <message>
        <source>Double Click to Select Soil Type</source>
        <translation>Double-cliquez pour choisir le type de sol</translation>
    </message>
    <message>
        <source>Select Flow and Time</source>
        <translation>Débit et durée</translation>
    </message>
    <message>
        <source>Flow (l/hr)</source>
        <translation>Débit (l/h)</translation>
    </message>
    <message>
        <source>Select Flow Rate in litres/hour</source>
        <translation>Choisissez le débit en litres/heure</translation>
    </message>
    <message>
        <source>Time (hr)</source>
        <translation>Durée (h)</translation>
    </message>
    <message>
        <source>Select maximum time for simulation (hours)</source>
        <translation>Choisissez la durée maximale de la simulation (heures)</translation>
    </message>
    <message>
        <source>Select Emitter Type</source>
        <translation>Type de goutteur</translation>
    </message>
    <message>
        <source>Surface Emitter</source>
        <translation>En surface</translation>
    </message>
    <message>
        <source>Buried Emitter</source>
        <translation>Enterré</translation>
    </message>
    <message>
        <source>Initial Water Conditions</source>
        <translation>Conditions initiales d&apos;humidité</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>Sec (succ. 10 m)</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>Frais (succ. 6 m)</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>Humide (succ. 3 m)</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is no longer in the own soils database. The window shows &apos;%2&apos; instead.</source>
        <translation>Le sol « %1 » n&apos;est plus dans la base de données des sols personnels. La fenêtre affiche « %2 » à la place.</translation>
    </message>
    <message>
        <source>Select Soil Type For %1</source>
        <translation>Type de sol pour %1</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Plus grand</translation>
    </message>
</context>
<context>
    <name>frmNewSoil</name>
    <message>
        <source>Invalid Value</source>
        <translation>Valeur non valide</translation>
    </message>
    <message>
        <source>layered: %1 layers</source>
        <translation>en couches : %1 couches</translation>
    </message>
    <message>
        <source>New Soil</source>
        <translation>Nouveau sol</translation>
    </message>
    <message>
        <source>Cases computed</source>
        <translation>Cas calculés</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil; it is stored once all have passed their water-balance check.</source>
        <translation>Calculer exécute tous les cas du sol ; il est enregistré dès que tous ont passé leur contrôle du bilan hydrique.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>The soil&apos;s name in the soil list, unlike every other&apos;s</source>
        <translation>Le nom du sol dans la liste des sols, différent de tous les autres</translation>
    </message>
    <message>
        <source>A short description</source>
        <translation>Une courte description</translation>
    </message>
    <message>
        <source>The soil&apos;s classification, as you name it</source>
        <translation>La classification du sol, comme vous la nommez</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>&amp;Texture</translation>
    </message>
    <message>
        <source>C&amp;lassification</source>
        <translation>C&amp;lassification</translation>
    </message>
    <message>
        <source>Sand content, percent</source>
        <translation>Teneur en sable, en pourcentage</translation>
    </message>
    <message>
        <source>Silt content, percent</source>
        <translation>Teneur en limon, en pourcentage</translation>
    </message>
    <message>
        <source>Clay content, percent: shown in the soil list</source>
        <translation>Teneur en argile, en pourcentage : affichée dans la liste des sols</translation>
    </message>
    <message>
        <source>Use Class &amp;Values</source>
        <translation>Utiliser les &amp;valeurs de la classe</translation>
    </message>
    <message>
        <source>Start from the parameters of the bundled soil of this texture class</source>
        <translation>Partir des paramètres du sol fourni de cette classe de texture</translation>
    </message>
    <message>
        <source>Hydraulic Parameters (van Genuchten-Mualem)</source>
        <translation>Paramètres hydrauliques (van Genuchten-Mualem)</translation>
    </message>
    <message>
        <source>Start &amp;from</source>
        <translation>Partir &amp;de</translation>
    </message>
    <message>
        <source>A bundled soil whose parameters to start from</source>
        <translation>Un sol fourni dont partir des paramètres</translation>
    </message>
    <message>
        <source>&amp;Use Values</source>
        <translation>&amp;Utiliser les valeurs</translation>
    </message>
    <message>
        <source>La&amp;yers</source>
        <translation>Co&amp;uches</translation>
    </message>
    <message>
        <source>Tick to make a layered soil: its layers&apos; soils give its hydraulic parameters</source>
        <translation>Cochez pour faire un sol en couches : les sols de ses couches donnent ses paramètres hydrauliques</translation>
    </message>
    <message>
        <source>Up to four layers from the surface down, each of a listed soil from its top to the next layer&apos;s top. The first layer&apos;s soil gives the texture and the clay where none are typed.</source>
        <translation>Jusqu&apos;à quatre couches depuis la surface vers le bas, chacune d&apos;un sol de la liste, de son haut jusqu&apos;au haut de la couche suivante. Le sol de la première couche donne la texture et l&apos;argile quand elles ne sont pas saisies.</translation>
    </message>
    <message>
        <source>Sand (%)</source>
        <translation>Sable (%)</translation>
    </message>
    <message>
        <source>Silt (%)</source>
        <translation>Limon (%)</translation>
    </message>
    <message>
        <source>The bundled database holds no parameters to start from</source>
        <translation>La base de données fournie n&apos;a pas de paramètres dont partir</translation>
    </message>
    <message>
        <source>USDA texture class: none yet (sand, silt and clay summing to 100 give it)</source>
        <translation>Classe de texture USDA : aucune pour l&apos;instant (sable, limon et argile totalisant 100 la donnent)</translation>
    </message>
    <message>
        <source>USDA texture class: %1</source>
        <translation>Classe de texture USDA : %1</translation>
    </message>
    <message>
        <source>Edit Soil</source>
        <translation>Modifier le sol</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil again; its rows are replaced once all have passed their water-balance check, and windows that show it draw it anew.</source>
        <translation>Calculer exécute de nouveau tous les cas du sol ; ses lignes sont remplacées dès que tous ont passé leur contrôle du bilan hydrique, et les fenêtres qui l&apos;affichent le redessinent.</translation>
    </message>
    <message>
        <source>Give both sand and silt (%), or neither.</source>
        <translation>Indiquez le sable et le limon (%), ou aucun des deux.</translation>
    </message>
    <message>
        <source>Sand, silt and clay (%) must sum to 100.</source>
        <translation>Sable, limon et argile (%) doivent totaliser 100.</translation>
    </message>
    <message>
        <source>A layered soil needs a second layer: add one, or untick Layers for a soil of one layer.</source>
        <translation>Un sol en couches demande une deuxième couche : ajoutez-en une, ou décochez Couches pour un sol d&apos;une seule couche.</translation>
    </message>
    <message>
        <source>%1 of %2 is above %3, the most a soil usually has.</source>
        <translation>%1 de %2 dépasse %3, le maximum habituel d&apos;un sol.</translation>
    </message>
    <message>
        <source>Unusual Value</source>
        <translation>Valeur inhabituelle</translation>
    </message>
    <message>
        <source>%1

Continue anyway?</source>
        <translation>%1

Continuer quand même ?</translation>
    </message>
    <message>
        <source>%1 (closing this window lets it go on)</source>
        <translation>%1 (fermer cette fenêtre laisse le calcul continuer)</translation>
    </message>
    <message>
        <source>Cancelled: nothing was stored.</source>
        <translation>Annulé : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The soil was not stored: %1</source>
        <translation>Le sol n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>&amp;Sand (%)</source>
        <translation>&amp;Sable (%)</translation>
    </message>
    <message>
        <source>S&amp;ilt (%)</source>
        <translation>&amp;Limon (%)</translation>
    </message>
    <message>
        <source>&amp;Clay (%)</source>
        <translation>A&amp;rgile (%)</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modèle</translation>
    </message>
    <message>
        <source>Standard functions</source>
        <translation>Fonctions standard</translation>
    </message>
    <message>
        <source>Air-entry head of %1 cm</source>
        <translation>Charge d&apos;entrée d&apos;air de %1 cm</translation>
    </message>
</context>
<context>
    <name>frmPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Click Return to Return to Ombrix</source>
        <translation>Cliquez sur Retour pour revenir à Ombrix</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Click to see previous page</source>
        <translation>Cliquez pour voir la page précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Click to see next page</source>
        <translation>Cliquez pour voir la page suivante</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Click OK to return to Ombrix</source>
        <translation>Cliquez sur OK pour revenir à Ombrix</translation>
    </message>
</context>
<context>
    <name>frmScenario</name>
    <message>
        <source>Ombrix scenarios (*.ombrix)</source>
        <translation>Scénarios Ombrix (*.ombrix)</translation>
    </message>
    <message>
        <source>Ombrix Scenario %1[*]</source>
        <translation>Scénario Ombrix %1[*]</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Compute the scenario on a thread of its own</source>
        <translation>Calculer le scénario dans un fil d&apos;exécution à part</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop computing; nothing of it is kept</source>
        <translation>Arrêter le calcul ; rien n&apos;en est conservé</translation>
    </message>
    <message>
        <source>Hours computed</source>
        <translation>Heures calculées</translation>
    </message>
    <message>
        <source>Enter the scenario and press Compute.</source>
        <translation>Saisissez le scénario et cliquez sur Calculer.</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Hour shown</source>
        <translation>Heure affichée</translation>
    </message>
    <message>
        <source>Colour map</source>
        <translation>Carte de couleurs</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>Teneur en eau</translation>
    </message>
    <message>
        <source>Degree of saturation</source>
        <translation>Degré de saturation</translation>
    </message>
    <message>
        <source>Outlines at hours</source>
        <translation>Contours aux heures</translation>
    </message>
    <message>
        <source>Whole hours, separated by commas; the hour shown is always outlined</source>
        <translation>Heures entières, séparées par des virgules ; l&apos;heure affichée est toujours contournée</translation>
    </message>
    <message>
        <source>Results of every hour</source>
        <translation>Résultats de chaque heure</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Depth below (m)</source>
        <translation>Profondeur dessous (m)</translation>
    </message>
    <message>
        <source>Extent above (m)</source>
        <translation>Étendue au-dessus (m)</translation>
    </message>
    <message>
        <source>Applied (L)</source>
        <translation>Apportée (L)</translation>
    </message>
    <message>
        <source>Stored (L)</source>
        <translation>Stockée (L)</translation>
    </message>
    <message>
        <source>Drained (L)</source>
        <translation>Drainée (L)</translation>
    </message>
    <message>
        <source>The soils could not be read.</source>
        <translation>Les sols n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Computing %1 h; estimating the time left...</source>
        <translation>Calcul de %1 h ; estimation du temps restant...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>%1 computed, about %2 left</source>
        <translation>%1 calculé, environ %2 restantes</translation>
    </message>
    <message>
        <source>%1 computed; estimating the time left...</source>
        <translation>%1 calculé ; estimation du temps restant...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was kept.</source>
        <translation>Annulé : rien n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>The scenario was not computed: %1</source>
        <translation>Le scénario n&apos;a pas été calculé : %1</translation>
    </message>
    <message>
        <source>Computed in %1 s; the water balance closes within %2 %.</source>
        <translation>Calculé en %1 s ; le bilan hydrique boucle à %2 % près.</translation>
    </message>
    <message>
        <source>Outlines at hours: &quot;%1&quot; is not an hour of the scenario; give whole hours from 1 to %2, separated by commas.</source>
        <translation>Contours aux heures : « %1 » n&apos;est pas une heure du scénario ; donnez des heures entières de 1 à %2, séparées par des virgules.</translation>
    </message>
    <message>
        <source>Outlines at hours: the graph outlines at most %1 hours.</source>
        <translation>Contours aux heures : le graphique contourne au plus %1 heures.</translation>
    </message>
    <message>
        <source>The inputs have changed: press Compute to see them.</source>
        <translation>Les données ont changé : cliquez sur Calculer pour les voir.</translation>
    </message>
    <message>
        <source>The scenario was not saved: %1</source>
        <translation>Le scénario n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>Enregistrer le scénario sous</translation>
    </message>
    <message>
        <source>The scenario of &apos;%1&apos; is not saved. Save it?</source>
        <translation>Le scénario de « %1 » n&apos;est pas enregistré. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>The buried dripper: inlet head %1 m, exponent %2.</source>
        <translation>Le goutteur enterré : charge à l&apos;entrée %1 m, exposant %2.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>View of the row</source>
        <translation>Vue de la rampe</translation>
    </message>
    <message>
        <source>Depth of the plan (m)</source>
        <translation>Profondeur du plan (m)</translation>
    </message>
    <message>
        <source>The depth below the surface the plan shows</source>
        <translation>La profondeur sous la surface que montre le plan</translation>
    </message>
    <message>
        <source>Neighbouring bulbs meet by hour %1.</source>
        <translation>Les bulbes voisins se rejoignent dès l&apos;heure %1.</translation>
    </message>
    <message>
        <source>Neighbouring bulbs do not meet within %1 h.</source>
        <translation>Les bulbes voisins ne se rejoignent pas en %1 h.</translation>
    </message>
    <message>
        <source>x along (m)</source>
        <translation>x le long (m)</translation>
    </message>
    <message>
        <source>y across, emitter (m)</source>
        <translation>y en travers, goutteur (m)</translation>
    </message>
    <message>
        <source>y across, midpoint (m)</source>
        <translation>y en travers, mi-chemin (m)</translation>
    </message>
    <message>
        <source>Depth below, emitter (m)</source>
        <translation>Profondeur dessous, goutteur (m)</translation>
    </message>
    <message>
        <source>Depth below, midpoint (m)</source>
        <translation>Profondeur dessous, mi-chemin (m)</translation>
    </message>
    <message>
        <source>y across (m)</source>
        <translation>y en travers (m)</translation>
    </message>
    <message>
        <source>Applied (L/m)</source>
        <translation>Apportée (L/m)</translation>
    </message>
    <message>
        <source>Stored (L/m)</source>
        <translation>Stockée (L/m)</translation>
    </message>
    <message>
        <source>Drained (L/m)</source>
        <translation>Drainée (L/m)</translation>
    </message>
</context>
<context>
    <name>frmSoilDes</name>
    <message>
        <source>Select SoilType</source>
        <translation>Choisir le type de sol</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on the desired row.</source>
        <translation>Choisissez le type de sol en cliquant sur la ligne voulue.</translation>
    </message>
    <message>
        <source>Soil types</source>
        <translation>Types de sol</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on appropriate row.</source>
        <translation>Cliquez sur la ligne du type de sol.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Click to Return to Simulator</source>
        <translation>Cliquez pour revenir au simulateur</translation>
    </message>
    <message>
        <source>New Soil...</source>
        <translation>Nouveau sol...</translation>
    </message>
    <message>
        <source>Compute a soil of your own</source>
        <translation>Calculer un sol personnel</translation>
    </message>
    <message>
        <source>Remove Soil</source>
        <translation>Supprimer le sol</translation>
    </message>
    <message>
        <source>Remove the selected soil of your own</source>
        <translation>Supprimer le sol personnel sélectionné</translation>
    </message>
    <message>
        <source>&amp;Own Soils</source>
        <translation>Sols &amp;personnels</translation>
    </message>
    <message>
        <source>Edit, duplicate, export or import a soil of your own</source>
        <translation>Modifier, dupliquer, exporter ou importer un sol personnel</translation>
    </message>
    <message>
        <source>&amp;New Soil...</source>
        <translation>&amp;Nouveau sol...</translation>
    </message>
    <message>
        <source>&amp;Remove Soil</source>
        <translation>&amp;Supprimer le sol</translation>
    </message>
    <message>
        <source>Remove the soil &apos;%1&apos; and its wetting patterns? A window that shows it goes back to the first soil.</source>
        <translation>Supprimer le sol « %1 » et ses profils d&apos;humectation ? Une fenêtre qui l&apos;affiche revient au premier sol.</translation>
    </message>
    <message>
        <source>Duplicate Soil</source>
        <translation>Dupliquer le sol</translation>
    </message>
    <message>
        <source>Name of the copy of &apos;%1&apos;:</source>
        <translation>Nom de la copie de « %1 » :</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 copie</translation>
    </message>
    <message>
        <source>Export Soil</source>
        <translation>Exporter le sol</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was exported to &apos;%2&apos;.</source>
        <translation>Le sol « %1 » a été exporté vers « %2 ».</translation>
    </message>
    <message>
        <source>Import Soil</source>
        <translation>Importer un sol</translation>
    </message>
    <message>
        <source>%1
Name of the imported soil:</source>
        <translation>%1
Nom du sol importé :</translation>
    </message>
    <message>
        <source>&amp;Edit Soil...</source>
        <translation>&amp;Modifier le sol...</translation>
    </message>
    <message>
        <source>&amp;Duplicate Soil...</source>
        <translation>&amp;Dupliquer le sol...</translation>
    </message>
    <message>
        <source>E&amp;xport Soil...</source>
        <translation>E&amp;xporter le sol...</translation>
    </message>
    <message>
        <source>&amp;Import Soil...</source>
        <translation>&amp;Importer un sol...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>A software tool to display approximate wetting patterns from drippers</source>
        <translation>Un outil qui montre les profils d&apos;humectation approximatifs des goutteurs</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
