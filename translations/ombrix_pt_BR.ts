<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AcceptedRanges</name>
    <message>
        <source>above %1 to below %2</source>
        <translation>acima de %1 até abaixo de %2</translation>
    </message>
    <message>
        <source>above %1 to %2</source>
        <translation>acima de %1 até %2</translation>
    </message>
    <message>
        <source>from %1 to below %2</source>
        <translation>de %1 até abaixo de %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1 must be a number %2.</source>
        <translation>%1 deve ser um número %2.</translation>
    </message>
    <message>
        <source>θr (residual water content)</source>
        <translation>θr (umidade residual)</translation>
    </message>
    <message>
        <source>class means 0.034 to 0.100 (Carsel and Parrish 1988) and up to about 0.12 (Rosetta, Schaap et al. 2001); fits of single soils go higher</source>
        <translation>médias de classe de 0.034 a 0.100 (Carsel e Parrish 1988) e até cerca de 0.12 (Rosetta, Schaap et al. 2001); ajustes de solos individuais vão além</translation>
    </message>
    <message>
        <source>θs (saturated water content)</source>
        <translation>θs (umidade de saturação)</translation>
    </message>
    <message>
        <source>class means 0.36 to 0.46 (Carsel and Parrish) and 0.38 to 0.49 (Rosetta); mineral soils, not peat</source>
        <translation>médias de classe de 0.36 a 0.46 (Carsel e Parrish) e de 0.38 a 0.49 (Rosetta); solos minerais, não turfa</translation>
    </message>
    <message>
        <source>α (1/cm)</source>
        <translation>α (1/cm)</translation>
    </message>
    <message>
        <source>air entry between 2 cm and 10 m of suction; class means 0.005 to 0.145 (Carsel and Parrish)</source>
        <translation>entrada de ar entre 2 cm e 10 m de sucção; médias de classe de 0.005 a 0.145 (Carsel e Parrish)</translation>
    </message>
    <message>
        <source>class means 1.09 to 2.68 (Carsel and Parrish) and 1.25 to 3.18 (Rosetta); very uniform sands reach 4 to 8; at n = 1 the retention curve is flat</source>
        <translation>médias de classe de 1.09 a 2.68 (Carsel e Parrish) e de 1.25 a 3.18 (Rosetta); areias muito uniformes chegam a 4 a 8; com n = 1 a curva de retenção é plana</translation>
    </message>
    <message>
        <source>Ks (cm/day)</source>
        <translation>Ks (cm/dia)</translation>
    </message>
    <message>
        <source>class means 0.48 (silty clay) to 712.8 cm/day (sand, Carsel and Parrish), coarse uniform sands several times more; below 0.1 cm/day a soil takes almost nothing from a dripper</source>
        <translation>médias de classe de 0.48 (argila siltosa) a 712.8 cm/dia (areia, Carsel e Parrish), areias grossas uniformes várias vezes mais; abaixo de 0.1 cm/dia um solo quase não recebe água de um gotejador</translation>
    </message>
    <message>
        <source>θs (saturated water content) must exceed θr (residual water content) by at least %1.</source>
        <translation>θs (umidade de saturação) deve exceder θr (umidade residual) em pelo menos %1.</translation>
    </message>
    <message>
        <source>The flow rate (L/h)</source>
        <translation>A vazão (L/h)</translation>
    </message>
    <message>
        <source>the rated flows of drip emitters and bubblers; below 0.1 L/h the mass balance is lost in rounding</source>
        <translation>as vazões nominais de gotejadores e borbulhadores; abaixo de 0.1 L/h o balanço de massa se perde no arredondamento</translation>
    </message>
    <message>
        <source>The initial head (cm)</source>
        <translation>O potencial matricial inicial (cm)</translation>
    </message>
    <message>
        <source>from the permanent wilting point (-15 000 cm) to nearly saturated; wetter soil leaves no room for a wetting front</source>
        <translation>do ponto de murcha permanente (-15 000 cm) até quase saturado; solo mais úmido não deixa espaço para uma frente de molhamento</translation>
    </message>
    <message>
        <source>The time followed (h)</source>
        <translation>O tempo acompanhado (h)</translation>
    </message>
    <message>
        <source>four days, watering included; the database&apos;s cases run 48 h</source>
        <translation>quatro dias, irrigação incluída; os casos do banco de dados duram 48 h</translation>
    </message>
    <message>
        <source>The refinement</source>
        <translation>O refinamento</translation>
    </message>
    <message>
        <source>coarser cells no longer resolve the emitter&apos;s 1-cm cavity; four times finer has 16 times the cells and takes about 50 times as long</source>
        <translation>células mais grossas não resolvem mais a cavidade de 1 cm do emissor; quatro vezes mais fino tem 16 vezes as células e leva cerca de 50 vezes mais tempo</translation>
    </message>
    <message>
        <source>The largest time step (h)</source>
        <translation>O maior passo de tempo (h)</translation>
    </message>
    <message>
        <source>shorter caps need more than 48 000 steps for the database&apos;s 48 hours; the hour table needs steps of at most an hour</source>
        <translation>limites mais curtos precisam de mais de 48 000 passos para as 48 horas do banco de dados; a tabela horária precisa de passos de no máximo uma hora</translation>
    </message>
    <message>
        <source>The front threshold (rise of water content)</source>
        <translation>O limiar da frente (aumento da umidade)</translation>
    </message>
    <message>
        <source>a field measurement of water content resolves about 0.01; below 0.001 the front follows the numerical tail</source>
        <translation>uma medição de campo da umidade resolve cerca de 0.01; abaixo de 0.001 a frente segue a cauda numérica</translation>
    </message>
    <message>
        <source>The air-entry head (cm)</source>
        <translation>O potencial de entrada de ar (cm)</translation>
    </message>
    <message>
        <source>the air-entry heads of Vogel, van Genuchten and Cislerova (2001) are a few cm; 0 gives the standard functions</source>
        <translation>os potenciais de entrada de ar de Vogel, van Genuchten e Cislerova (2001) são de poucos cm; 0 dá as funções padrão</translation>
    </message>
    <message>
        <source>The inlet head (m)</source>
        <translation>A pressão de entrada (m)</translation>
    </message>
    <message>
        <source>drip laterals run at about 5 to 20 m of water, with room either side</source>
        <translation>as linhas laterais de gotejamento operam a cerca de 5 a 20 m de coluna d&apos;água, com folga para os dois lados</translation>
    </message>
    <message>
        <source>The emitter exponent</source>
        <translation>O expoente do emissor</translation>
    </message>
    <message>
        <source>0 for a pressure-compensating emitter, about 0.5 for a turbulent-flow (non-compensating) one, 1 for laminar flow</source>
        <translation>0 para um emissor autocompensante, cerca de 0.5 para um de fluxo turbulento (não compensante), 1 para fluxo laminar</translation>
    </message>
</context>
<context>
    <name>CTextBox</name>
    <message>
        <source>Invalid Value</source>
        <translation>Valor inválido</translation>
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
        <translation>O banco de dados não tem linhas para este caso.</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth greater than 0 %1.</source>
        <translation>Profundidade da zona radicular D: informe uma profundidade maior que 0 %1.</translation>
    </message>
    <message>
        <source>Root-zone depth D: enter a depth below the buried emitter (%1).</source>
        <translation>Profundidade da zona radicular D: informe uma profundidade abaixo do emissor enterrado (%1).</translation>
    </message>
    <message>
        <source>Root-zone depth D: %1 is not reached within %2 hours (the wetted zone reaches %3).</source>
        <translation>Profundidade da zona radicular D: %1 não é alcançada em %2 horas (a zona molhada chega a %3).</translation>
    </message>
    <message>
        <source>Emitter spacing Se: enter a spacing greater than 0 %1.</source>
        <translation>Espaçamento entre emissores Se: informe um espaçamento maior que 0 %1.</translation>
    </message>
    <message>
        <source>Lateral spacing Sl: enter a spacing greater than 0 %1.</source>
        <translation>Espaçamento entre linhas laterais Sl: informe um espaçamento maior que 0 %1.</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2</source>
        <translation>Tempo de irrigação para alcançar D = %1: %2</translation>
    </message>
    <message>
        <source>Wetted diameter 2r at that time: %1</source>
        <translation>Diâmetro molhado 2r nesse momento: %1</translation>
    </message>
    <message>
        <source>Design rule, 80 % of 2r: Se ≤ %1</source>
        <translation>Regra de projeto, 80 % de 2r: Se ≤ %1</translation>
    </message>
    <message>
        <source>Depth of water per watering: %1</source>
        <translation>Lâmina de água por irrigação: %1</translation>
    </message>
    <message>
        <source>Width at D after %1 h: the %1-hour bulb does not reach D</source>
        <translation>Largura em D após %1 h: o bulbo de %1 horas não chega a D</translation>
    </message>
    <message>
        <source>Width at D after %1 h: %2</source>
        <translation>Largura em D após %1 h: %2</translation>
    </message>
    <message>
        <source>up to Se = 2r = %1</source>
        <translation>até Se = 2r = %1</translation>
    </message>
    <message>
        <source>Bulbs meet %1</source>
        <translation>Os bulbos se encontram %1</translation>
    </message>
    <message>
        <source>Bulbs meet at Se = %1: %2 (%3)</source>
        <translation>Os bulbos se encontram com Se = %1: %2 (%3)</translation>
    </message>
    <message>
        <source>a strip 2r wide, A = Se · 2r</source>
        <translation>uma faixa de largura 2r, A = Se · 2r</translation>
    </message>
    <message>
        <source>separate bulbs, A = πr²</source>
        <translation>bulbos separados, A = πr²</translation>
    </message>
    <message>
        <source>Wetted area P: %1 % (%2)</source>
        <translation>Área molhada P: %1 % (%2)</translation>
    </message>
    <message>
        <source>Between the hourly rows the sizes are interpolated linearly in time; before the first hour from the start, when nothing is wetted.</source>
        <translation>Entre as linhas horárias os tamanhos são interpolados linearmente no tempo; antes da primeira hora, a partir do início, quando nada está molhado.</translation>
    </message>
    <message>
        <source>Width at D: from the half-ellipse the graph draws after %1 h, r across and zplus below the emitter (zminus above): 2r√(1 − ((D − e)/zplus)²).</source>
        <translation>Largura em D: da semielipse que o gráfico desenha após %1 h, r na largura e zplus abaixo do emissor (zminus acima): 2r√(1 − ((D − e)/zplus)²).</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, A / (Se · Sl)).</source>
        <translation>Área molhada segundo Keller e Karmeli (1974): P = 100 · min(1, A / (Se · Sl)).</translation>
    </message>
    <message>
        <source>Wetted width 2r across the row at an emitter then: %1</source>
        <translation>Largura molhada 2r transversal à linha em um emissor nesse momento: %1</translation>
    </message>
    <message>
        <source>Watering time to reach D = %1: %2 from the start (the watering stops after %3)</source>
        <translation>Tempo de irrigação para alcançar D = %1: %2 desde o início (a irrigação termina após %3)</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>não alcançada</translation>
    </message>
    <message>
        <source>Width across the row at D after %1 h: %2 at an emitter, %3 midway</source>
        <translation>Largura transversal à linha em D após %1 h: %2 em um emissor, %3 no meio</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: yes, by hour %2 (3-D strip)</source>
        <translation>Os bulbos se encontram com o Se da linha = %1: sim, até a hora %2 (faixa 3-D)</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: not yet, in hour %2 (3-D strip)</source>
        <translation>Os bulbos se encontram com o Se da linha = %1: ainda não, na hora %2 (faixa 3-D)</translation>
    </message>
    <message>
        <source>Bulbs meet at the row&apos;s Se = %1: no, not within %2 h (3-D strip)</source>
        <translation>Os bulbos se encontram com o Se da linha = %1: não, não em %2 h (faixa 3-D)</translation>
    </message>
    <message>
        <source>the row&apos;s strip, A = %1 per emitter</source>
        <translation>a faixa da linha, A = %1 por emissor</translation>
    </message>
    <message>
        <source>Buried emitter at %1 (%2): the zone&apos;s bottom is the emitter depth e + zplus.</source>
        <translation>Emissor enterrado a %1 (%2): o fundo da zona é a profundidade do emissor e + zplus.</translation>
    </message>
    <message>
        <source>the scenario&apos;s</source>
        <translation>a do cenário</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Opções do gráfico</translation>
    </message>
    <message>
        <source>Emitter row: Se is the row&apos;s, and the answers come from its 3-D strip instead of the 2r rule: r is the half-width across the row at an emitter, D is reached where the zone first gets to it below an emitter or midway, the bulbs meet from the hour the row&apos;s did, and A is Se times the mean of the widths at an emitter and midway once they meet (before, the bulb&apos;s plan, π times its extents along and across the row).</source>
        <translation>Linha de emissores: Se é o da linha, e as respostas vêm de sua faixa 3-D em vez da regra de 2r: r é a meia largura transversal à linha em um emissor, D é alcançada onde a zona chega primeiro, abaixo de um emissor ou no meio, os bulbos se encontram a partir da hora em que os da linha se encontraram, e A é Se vezes a média das larguras em um emissor e no meio depois que se encontram (antes, a planta do bulbo, π vezes suas extensões ao longo e através da linha).</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Wetted width 2r across the line then: %1</source>
        <translation>Largura molhada 2r transversal à linha nesse momento: %1</translation>
    </message>
    <message>
        <source>Bulbs meet: always, a continuous line has no separate emitters to space</source>
        <translation>Os bulbos se encontram: sempre, uma linha contínua não tem emissores separados a espaçar</translation>
    </message>
    <message>
        <source>Water per metre of line</source>
        <translation>Água por metro de linha</translation>
    </message>
    <message>
        <source>Water per emitter</source>
        <translation>Água por emissor</translation>
    </message>
    <message>
        <source>%1: %2 (applied in the first %3 at %4)</source>
        <translation>%1: %2 (aplicada nas primeiras %3 a %4)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 for %4 h)</source>
        <translation>%1: %2 (%3 por %4 h)</translation>
    </message>
    <message>
        <source>a strip w = 2r wide along the line, P = w / Sl</source>
        <translation>uma faixa de largura w = 2r ao longo da linha, P = w / Sl</translation>
    </message>
    <message>
        <source>Continuous line: the wetted zone is a strip along the line from the start, so there is no spacing to meet and Se is not read; r is the half-width across the line and the water is per metre of line.</source>
        <translation>Linha contínua: a zona molhada é uma faixa ao longo da linha desde o início, então não há espaçamento para se encontrar e Se não é lido; r é a meia largura transversal à linha e a água é por metro de linha.</translation>
    </message>
    <message>
        <source>Wetted area after Keller and Karmeli (1974): P = 100 · min(1, w / Sl), w = 2r.</source>
        <translation>Área molhada segundo Keller e Karmeli (1974): P = 100 · min(1, w / Sl), w = 2r.</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none; the time is counted from the start of watering.</source>
        <translation>%1: a água aplicada até esse momento (a coluna Aplicada da tabela horária, interpolada), não vazão × tempo: as pausas do programa não aplicam nada; o tempo é contado desde o início da irrigação.</translation>
    </message>
    <message>
        <source>%1: the water applied up to that time (the hour table&apos;s Applied, interpolated), not flow × time: the schedule&apos;s pauses apply none, and its watering stops after %2; the time is counted from the start of watering.</source>
        <translation>%1: a água aplicada até esse momento (a coluna Aplicada da tabela horária, interpolada), não vazão × tempo: as pausas do programa não aplicam nada, e sua irrigação termina após %2; o tempo é contado desde o início da irrigação.</translation>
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
        <translation>Usual dos EUA</translation>
    </message>
</context>
<context>
    <name>EmitterShortfall</name>
    <message>
        <source>At %1 L/h this soil takes only %2 L/h after %3 hours</source>
        <translation>A %1 L/h este solo só absorve %2 L/h após %3 horas</translation>
    </message>
    <message>
        <source>The ponded water reached the edge of the computed domain in hour %1</source>
        <translation>A água empoçada chegou à borda do domínio calculado na hora %1</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; has an empty value (%2).</source>
        <translation>Os dados de simulação de &quot;%1&quot; têm um valor vazio (%2).</translation>
    </message>
</context>
<context>
    <name>GraphAxes</name>
    <message>
        <source>Depth (%1)</source>
        <translation>Profundidade (%1)</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>Distância (%1)</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <source>emitter buried %1 deep.</source>
        <translation>emissor enterrado a %1 de profundidade.</translation>
    </message>
    <message>
        <source>emitter on the surface.</source>
        <translation>emissor na superfície.</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter, %3 above it</source>
        <translation>%1 para cada lado, %2 abaixo do emissor, %3 acima</translation>
    </message>
    <message>
        <source>%1 to each side, %2 below the emitter</source>
        <translation>%1 para cada lado, %2 abaixo do emissor</translation>
    </message>
    <message>
        <source>No wetting pattern drawn.</source>
        <translation>Nenhum padrão de molhamento desenhado.</translation>
    </message>
</context>
<context>
    <name>GraphEllipse</name>
    <message>
        <source>Wetting pattern</source>
        <translation>Padrão de molhamento</translation>
    </message>
</context>
<context>
    <name>GraphPictureMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save Picture As...</source>
        <translation>Salvar imagem como...</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>PNG Picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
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
        <translation>Não foi possível ler os dados de simulação: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tópicos</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Digite uma palavra-chave</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>This link cannot be shown in the help:
%1</source>
        <translation>Este link não pode ser exibido na ajuda:
%1</translation>
    </message>
    <message>
        <source>This link leads out of the help to
%1

Open it in your web browser or mail program?</source>
        <translation>Este link sai da ajuda para
%1

Abri-lo no navegador da web ou no programa de e-mail?</translation>
    </message>
</context>
<context>
    <name>HtmlHelp</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>%1 deve ser um número inteiro %2.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not one: numbers are written like %3.</source>
        <translation>%1 &quot;%2&quot; não é: os números são escritos como %3.</translation>
    </message>
</context>
<context>
    <name>OwnSoilRules</name>
    <message>
        <source>The %1 may not hold control characters, tabs, line breaks or invisible characters.</source>
        <translation>O campo %1 não pode conter caracteres de controle, tabulações, quebras de linha nem caracteres invisíveis.</translation>
    </message>
    <message>
        <source>The %1 may have at most %2 characters; this one has %3.</source>
        <translation>O campo %1 pode ter no máximo %2 caracteres; este tem %3.</translation>
    </message>
    <message>
        <source>layer %1 (%2): %3</source>
        <translation>camada %1 (%2): %3</translation>
    </message>
    <message>
        <source>Clay (%)</source>
        <translation>Argila (%)</translation>
    </message>
    <message>
        <source>The soil needs a name.</source>
        <translation>O solo precisa de um nome.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>The name may not be a whole number: a number chooses the soil of that number.</source>
        <translation>O nome não pode ser um número inteiro: um número escolhe o solo com esse número.</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>textura</translation>
    </message>
    <message>
        <source>classification</source>
        <translation>classificação</translation>
    </message>
</context>
<context>
    <name>OwnSoilsCheck</name>
    <message>
        <source>is damaged (%1)</source>
        <translation>está danificado (%1)</translation>
    </message>
    <message>
        <source>has no table %1</source>
        <translation>não tem a tabela %1</translation>
    </message>
    <message>
        <source>has %1 as a view, not as a table</source>
        <translation>tem %1 como visão, não como tabela</translation>
    </message>
    <message>
        <source>has no column %1 in its table %2</source>
        <translation>não tem a coluna %1 na tabela %2</translation>
    </message>
    <message>
        <source>was computed for other flow rates than the bundled database&apos;s</source>
        <translation>foi calculado para outras vazões que as do banco de dados incluído</translation>
    </message>
    <message>
        <source>was computed for other times than the bundled database&apos;s</source>
        <translation>foi calculado para outros tempos que os do banco de dados incluído</translation>
    </message>
    <message>
        <source>holds soil numbers below %1 in its table %2</source>
        <translation>tem números de solo abaixo de %1 na tabela %2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; %2. Only the bundled soils are listed.</source>
        <translation>O banco de dados de solos próprios &apos;%1&apos; %2. Só os solos incluídos são listados.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; holds soils whose names other soils have already; they are left out: %2.</source>
        <translation>O banco de dados de solos próprios &apos;%1&apos; tem solos com nomes que outros solos já têm; eles ficam de fora: %2.</translation>
    </message>
</context>
<context>
    <name>OwnSoilsLink</name>
    <message>
        <source>The own soils database &apos;%1&apos; is missing. Only the bundled soils are listed.</source>
        <translation>O banco de dados de solos próprios &apos;%1&apos; não existe. Só os solos incluídos são listados.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be read (%2). Only the bundled soils are listed.</source>
        <translation>O banco de dados de solos próprios &apos;%1&apos; não pode ser lido (%2). Só os solos incluídos são listados.</translation>
    </message>
</context>
<context>
    <name>OwnSoilsStore</name>
    <message>
        <source>The soil of &apos;%1&apos; could not be copied in memory.</source>
        <translation>Não foi possível copiar na memória o solo de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No memory to copy &apos;%1&apos;.</source>
        <translation>Sem memória para copiar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The own soils database &apos;%1&apos; cannot be written: %2.</source>
        <translation>O banco de dados de solos próprios &apos;%1&apos; não pode ser gravado: %2.</translation>
    </message>
    <message>
        <source>No own soil in &apos;%1&apos; is named &apos;%2&apos;.</source>
        <translation>Nenhum solo próprio em &apos;%1&apos; se chama &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>An own soil is added one at a time.</source>
        <translation>Os solos próprios são adicionados um de cada vez.</translation>
    </message>
    <message>
        <source>An own soil is recomputed one at a time.</source>
        <translation>Os solos próprios são recalculados um de cada vez.</translation>
    </message>
    <message>
        <source>The own soil %1 is no longer in &apos;%2&apos;; nothing was stored.</source>
        <translation>O solo próprio %1 não está mais em &apos;%2&apos;; nada foi armazenado.</translation>
    </message>
    <message>
        <source>There is no own soils database &apos;%1&apos;.</source>
        <translation>Não existe o banco de dados de solos próprios &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; cannot be written: %2.</source>
        <translation>O arquivo de solo &apos;%1&apos; não pode ser gravado: %2.</translation>
    </message>
    <message>
        <source>The soil file &apos;%1&apos; was not imported: %2</source>
        <translation>O arquivo de solo &apos;%1&apos; não foi importado: %2</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture could not be drawn into &quot;%1&quot;.</source>
        <translation>Não foi possível desenhar a imagem em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture can be saved as %1 only, not as &quot;%2&quot;.</source>
        <translation>A imagem só pode ser salva como %1, não como &quot;%2&quot;.</translation>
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
        <translation>Transversal à linha, em um emissor</translation>
    </message>
    <message>
        <source>Across the row, between emitters</source>
        <translation>Transversal à linha, entre emissores</translation>
    </message>
    <message>
        <source>Along the row</source>
        <translation>Ao longo da linha</translation>
    </message>
    <message>
        <source>Plan at a depth</source>
        <translation>Planta a uma profundidade</translation>
    </message>
</context>
<context>
    <name>ScenarioDesignSource</name>
    <message>
        <source>No scenario computed yet</source>
        <translation>Nenhum cenário calculado ainda</translation>
    </message>
    <message>
        <source>Compute the scenario to see its design answers.</source>
        <translation>Calcule o cenário para ver as respostas de projeto.</translation>
    </message>
    <message>
        <source>The window&apos;s inputs have changed since: these answers are the computed scenario&apos;s.</source>
        <translation>Os dados da janela mudaram desde então: estas respostas são as do cenário calculado.</translation>
    </message>
    <message>
        <source>buried emitter, row, emitters %1 m apart</source>
        <translation>emissor enterrado, linha, emissores a %1 m</translation>
    </message>
    <message>
        <source>surface emitter, row, emitters %1 m apart</source>
        <translation>emissor superficial, linha, emissores a %1 m</translation>
    </message>
    <message>
        <source>buried continuous line</source>
        <translation>linha contínua enterrada</translation>
    </message>
    <message>
        <source>surface continuous line</source>
        <translation>linha contínua superficial</translation>
    </message>
    <message>
        <source>buried emitter</source>
        <translation>emissor enterrado</translation>
    </message>
    <message>
        <source>surface emitter</source>
        <translation>emissor superficial</translation>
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
        <translation>%1, %2, %3, inicialmente %4, %5 h acompanhadas</translation>
    </message>
    <message>
        <source>%1 (the row&apos;s)</source>
        <translation>%1 (o da linha)</translation>
    </message>
    <message>
        <source>continuous line</source>
        <translation>linha contínua</translation>
    </message>
</context>
<context>
    <name>ScenarioGraph</name>
    <message>
        <source>Along the row</source>
        <translation>Ao longo da linha</translation>
    </message>
    <message>
        <source>Across the row</source>
        <translation>Transversal à linha</translation>
    </message>
</context>
<context>
    <name>ScenarioInputsPanel</name>
    <message>
        <source>The emitter depth (m)</source>
        <translation>A profundidade do emissor (m)</translation>
    </message>
    <message>
        <source>The watering&apos;s hours</source>
        <translation>As horas da irrigação</translation>
    </message>
    <message>
        <source>The watering&apos;s minutes</source>
        <translation>Os minutos da irrigação</translation>
    </message>
    <message>
        <source>Soil and Emitter</source>
        <translation>Solo e emissor</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>A bundled soil, or an own soil (with its layers)</source>
        <translation>Um solo incluído ou um solo próprio (com suas camadas)</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superfície</translation>
    </message>
    <message>
        <source>Buried, depth (m)</source>
        <translation>Enterrado, profundidade (m)</translation>
    </message>
    <message>
        <source>Flow (L/h)</source>
        <translation>Vazão (L/h)</translation>
    </message>
    <message>
        <source>Soil profile</source>
        <translation>Perfil do solo</translation>
    </message>
    <message>
        <source>Layers of soils from the surface down, up to four</source>
        <translation>Camadas de solos da superfície para baixo, até quatro</translation>
    </message>
    <message>
        <source>Watering</source>
        <translation>Irrigação</translation>
    </message>
    <message>
        <source>One watering</source>
        <translation>Uma irrigação</translation>
    </message>
    <message>
        <source>Pulses (h)</source>
        <translation>Pulsos (h)</translation>
    </message>
    <message>
        <source>The pulses: on and off durations in hours, on first</source>
        <translation>Os pulsos: durações ligado e desligado em horas, ligado primeiro</translation>
    </message>
    <message>
        <source>on; off; on; ...</source>
        <translation>ligado; desligado; ligado; ...</translation>
    </message>
    <message>
        <source>Total time (h)</source>
        <translation>Tempo total (h)</translation>
    </message>
    <message>
        <source>Initial Water Conditions</source>
        <translation>Condições iniciais de umidade</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>Seco (sucç. 10 m)</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>Úmido (sucç. 6 m)</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>Molhado (sucç. 3 m)</translation>
    </message>
    <message>
        <source>Head (cm)</source>
        <translation>Potencial matricial (cm)</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>Umidade volumétrica</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³)</source>
        <translation>A umidade volumétrica inicial (m³/m³)</translation>
    </message>
    <message>
        <source>Choose a soil: the databases offer none with its parameters.</source>
        <translation>Escolha um solo: os bancos de dados não oferecem nenhum com seus parâmetros.</translation>
    </message>
    <message>
        <source>Soil profile: %1</source>
        <translation>Perfil do solo: %1</translation>
    </message>
    <message>
        <source>The watering must last at least a minute.</source>
        <translation>A irrigação deve durar pelo menos um minuto.</translation>
    </message>
    <message>
        <source>The pulses need on and off durations in hours, such as %1, not &quot;%2&quot;.</source>
        <translation>Os pulsos precisam de durações ligado e desligado em horas, como %1, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The initial water content (m³/m³) of %1</source>
        <translation>A umidade volumétrica inicial (m³/m³) de %1</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2</source>
        <translation>%1 do gotejador enterrado, %2</translation>
    </message>
    <message>
        <source>%1 of the buried dripper, %2: 0 compensating, 0.5 turbulent, 1 laminar</source>
        <translation>%1 do gotejador enterrado, %2: 0 autocompensante, 0.5 turbulento, 1 laminar</translation>
    </message>
    <message>
        <source>Inlet head (m)</source>
        <translation>Pressão de entrada (m)</translation>
    </message>
    <message>
        <source>Emitter exponent</source>
        <translation>Expoente do emissor</translation>
    </message>
    <message>
        <source>The emitter spacing (m)</source>
        <translation>O espaçamento entre emissores (m)</translation>
    </message>
    <message>
        <source>Flow (L/h per m)</source>
        <translation>Vazão (L/h por m)</translation>
    </message>
    <message>
        <source>Emitters</source>
        <translation>Emissores</translation>
    </message>
    <message>
        <source>Single emitter</source>
        <translation>Um emissor</translation>
    </message>
    <message>
        <source>Row, spacing (m)</source>
        <translation>Linha, espaçamento (m)</translation>
    </message>
    <message>
        <source>Continuous line (drip tape)</source>
        <translation>Linha contínua (fita gotejadora)</translation>
    </message>
    <message>
        <source>Emitters this far apart along a lateral, computed in three dimensions</source>
        <translation>Emissores a esta distância ao longo de uma linha lateral, calculados em três dimensões</translation>
    </message>
    <message>
        <source>A line source: the flow is per metre of line</source>
        <translation>Uma fonte linear: a vazão é por metro de linha</translation>
    </message>
</context>
<context>
    <name>SettingsSaveNotice</name>
    <message>
        <source>The settings could not be saved to %1; changes made now are lost when Ombrix closes.</source>
        <translation>Não foi possível salvar as configurações em %1; as alterações feitas agora se perdem quando o Ombrix fechar.</translation>
    </message>
</context>
<context>
    <name>SimulationDesignSource</name>
    <message>
        <source>moist soil</source>
        <translation>solo úmido</translation>
    </message>
    <message>
        <source>wet soil</source>
        <translation>solo molhado</translation>
    </message>
    <message>
        <source>dry soil</source>
        <translation>solo seco</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, buried emitter, %3</source>
        <translation>%1, %2 l/h, emissor enterrado, %3</translation>
    </message>
    <message>
        <source>%1, %2 l/hr, surface emitter, %3</source>
        <translation>%1, %2 l/h, emissor superficial, %3</translation>
    </message>
    <message>
        <source>The simulation data could not be read: %1</source>
        <translation>Não foi possível ler os dados de simulação: %1</translation>
    </message>
</context>
<context>
    <name>SoilComputation</name>
    <message>
        <source>The soil &apos;%1&apos; is being computed: wait until it is stored, or cancel it.</source>
        <translation>O solo &apos;%1&apos; está sendo calculado: aguarde até que seja armazenado ou cancele-o.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
    <message>
        <source>All %1 cases computed; storing the soil...</source>
        <translation>Todos os %1 casos calculados; armazenando o solo...</translation>
    </message>
    <message>
        <source>Computing %1 cases; estimating the time left...</source>
        <translation>Calculando %1 casos; estimando o tempo restante...</translation>
    </message>
    <message>
        <source>%1 of %2 cases computed, about %3 left</source>
        <translation>%1 de %2 casos calculados, faltam cerca de %3</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is still being computed; quitting stores nothing. Quit anyway?</source>
        <translation>O solo &apos;%1&apos; ainda está sendo calculado; sair não armazena nada. Sair mesmo assim?</translation>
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
        <translation>Parar o cálculo do solo; nada é armazenado</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is computed and stored: every window&apos;s soil list has it.</source>
        <translation>O solo &apos;%1&apos; foi calculado e armazenado: a lista de solos de cada janela já o tem.</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was not stored: %2</source>
        <translation>O solo &apos;%1&apos; não foi armazenado: %2</translation>
    </message>
</context>
<context>
    <name>SoilCurvesView</name>
    <message>
        <source>Retention and conductivity curves</source>
        <translation>Curvas de retenção e de condutividade</translation>
    </message>
    <message>
        <source>Suction |h| (cm), log scale</source>
        <translation>Sucção |h| (cm), escala logarítmica</translation>
    </message>
    <message>
        <source>θ (cm³/cm³)</source>
        <translation>θ (cm³/cm³)</translation>
    </message>
    <message>
        <source>K (cm/day), log scale</source>
        <translation>K (cm/dia), escala logarítmica</translation>
    </message>
    <message>
        <source>The retention and conductivity curves show here once θr, θs, α, n and Ks are valid.</source>
        <translation>As curvas de retenção e de condutividade aparecem aqui quando θr, θs, α, n e Ks forem válidos.</translation>
    </message>
</context>
<context>
    <name>SoilFile</name>
    <message>
        <source>The soil file &apos;%1&apos; %2.</source>
        <translation>O arquivo de solo &apos;%1&apos; %2.</translation>
    </message>
    <message>
        <source>is not a soil file of Ombrix</source>
        <translation>não é um arquivo de solo do Ombrix</translation>
    </message>
    <message>
        <source>is damaged (its format version &apos;%1&apos; is no version)</source>
        <translation>está danificado (sua versão de formato &apos;%1&apos; não é uma versão)</translation>
    </message>
    <message>
        <source>was written by a newer version of Ombrix (soil file format %1; this version reads format %2 and older)</source>
        <translation>foi gravado por uma versão mais nova do Ombrix (formato de arquivo de solo %1; esta versão lê o formato %2 e anteriores)</translation>
    </message>
    <message>
        <source>is damaged (its table %1 has %2 rows of the soil&apos;s %3)</source>
        <translation>está danificado (sua tabela %1 tem %2 linhas do solo de %3)</translation>
    </message>
    <message>
        <source>Soil files (*%1)</source>
        <translation>Arquivos de solo (*%1)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
</context>
<context>
    <name>SoilLayerRows</name>
    <message>
        <source>below %1</source>
        <translation>abaixo de %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>parameters as typed</source>
        <translation>parâmetros digitados</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3
%4</source>
        <translation>Camada %1, %2: %3
%4</translation>
    </message>
</context>
<context>
    <name>SoilModel</name>
    <message>
        <source>standard van Genuchten-Mualem functions (van Genuchten 1980; Mualem 1976)</source>
        <translation>funções padrão de van Genuchten-Mualem (van Genuchten 1980; Mualem 1976)</translation>
    </message>
    <message>
        <source>van Genuchten-Mualem functions with an air-entry head of %1 cm (Vogel, van Genuchten and Cislerova 2001; Ippisch, Vogel and Bastian 2006)</source>
        <translation>funções de van Genuchten-Mualem com potencial de entrada de ar de %1 cm (Vogel, van Genuchten e Cislerova 2001; Ippisch, Vogel e Bastian 2006)</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modelo: %1</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>Camada %1: %2</translation>
    </message>
    <message>
        <source>Layer %1, %2: %3</source>
        <translation>Camada %1, %2: %3</translation>
    </message>
    <message>
        <source>Model of each layer:</source>
        <translation>Modelo de cada camada:</translation>
    </message>
    <message>
        <source>The database&apos;s rule: n below %1 takes the air-entry head of %2 cm, without which K falls so steeply at saturation that the time steps of fine soils collapse.</source>
        <translation>A regra do banco de dados: n abaixo de %1 recebe o potencial de entrada de ar de %2 cm, sem o qual K cai tão abruptamente perto da saturação que os passos de tempo dos solos finos colapsam.</translation>
    </message>
</context>
<context>
    <name>SoilNamePrompt</name>
    <message>
        <source>Invalid Value</source>
        <translation>Valor inválido</translation>
    </message>
</context>
<context>
    <name>SoilProfileEditor</name>
    <message>
        <source>Layer %1</source>
        <translation>Camada %1</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Adicionar camada</translation>
    </message>
    <message>
        <source>Add a layer below the last one (four at most)</source>
        <translation>Adicionar uma camada abaixo da última (quatro no máximo)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>top (m)</source>
        <translation>topo (m)</translation>
    </message>
    <message>
        <source>The first layer starts at the surface</source>
        <translation>A primeira camada começa na superfície</translation>
    </message>
    <message>
        <source>The depth of the layer&apos;s top below the surface, in metres</source>
        <translation>A profundidade do topo da camada abaixo da superfície, em metros</translation>
    </message>
    <message>
        <source>Soil of layer %1</source>
        <translation>Solo da camada %1</translation>
    </message>
    <message>
        <source>Top of layer %1</source>
        <translation>Topo da camada %1</translation>
    </message>
    <message>
        <source>Take layer %1 out</source>
        <translation>Remover a camada %1</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>Camada %1 (%2)</translation>
    </message>
    <message>
        <source>Layer %1: choose its soil.</source>
        <translation>Camada %1: escolha o solo.</translation>
    </message>
    <message>
        <source>%1: no such soil is listed.</source>
        <translation>%1: esse solo não está na lista.</translation>
    </message>
    <message>
        <source>%1: that soil is layered itself; a layer is of one soil.</source>
        <translation>%1: esse solo já tem camadas; uma camada é de um só solo.</translation>
    </message>
    <message>
        <source>%1: its top &quot;%2&quot; is not a number of metres; numbers are written like %3.</source>
        <translation>%1: seu topo &quot;%2&quot; não é um número de metros; os números são escritos como %3.</translation>
    </message>
</context>
<context>
    <name>TextureTriangle</name>
    <message>
        <source>Sand</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Loamy Sand</source>
        <translation>Areia franca</translation>
    </message>
    <message>
        <source>Sandy Loam</source>
        <translation>Franco-arenosa</translation>
    </message>
    <message>
        <source>Loam</source>
        <translation>Franca</translation>
    </message>
    <message>
        <source>Silt Loam</source>
        <translation>Franco-siltosa</translation>
    </message>
    <message>
        <source>Silt</source>
        <translation>Silte</translation>
    </message>
    <message>
        <source>Sandy Clay Loam</source>
        <translation>Franco-argiloarenosa</translation>
    </message>
    <message>
        <source>Clay Loam</source>
        <translation>Franco-argilosa</translation>
    </message>
    <message>
        <source>Silty Clay Loam</source>
        <translation>Franco-argilossiltosa</translation>
    </message>
    <message>
        <source>Sandy Clay</source>
        <translation>Argila arenosa</translation>
    </message>
    <message>
        <source>Silty Clay</source>
        <translation>Argila siltosa</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>Argila</translation>
    </message>
</context>
<context>
    <name>basExport</name>
    <message>
        <source>Print Data to File</source>
        <translation>Imprimir dados em arquivo</translation>
    </message>
    <message>
        <source>Simulation Data (*.dat)</source>
        <translation>Dados de simulação (*.dat)</translation>
    </message>
    <message>
        <source>The simulation data of &quot;%1&quot; could not be read: %2</source>
        <translation>Não foi possível ler os dados de simulação de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>only part of it could be written; the disc may be full</source>
        <translation>só parte dele pôde ser gravada; o disco pode estar cheio</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Não foi possível gravar o arquivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>basMDIMain</name>
    <message>
        <source>Ombrix Simulation %1</source>
        <translation>Simulação Ombrix %1</translation>
    </message>
    <message>
        <source>Exit Ombrix Simulator</source>
        <translation>Sair do simulador Ombrix</translation>
    </message>
    <message>
        <source>Print Simulation</source>
        <translation>Imprimir a simulação</translation>
    </message>
    <message>
        <source>Print PreView of Simulation</source>
        <translation>Visualizar impressão da simulação</translation>
    </message>
    <message>
        <source>Create Graph of Simulation</source>
        <translation>Criar gráfico da simulação</translation>
    </message>
    <message>
        <source>Update Simulation</source>
        <translation>Atualizar a simulação</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>Tipo de solo</translation>
    </message>
    <message>
        <source>Design Watering Time and Spacing</source>
        <translation>Projetar tempo de irrigação e espaçamento</translation>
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
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>PrintPRO error: %1</source>
        <translation>Erro do PrintPRO: %1</translation>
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
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>Logotipo do Ombrix</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
    <message>
        <source>App Description</source>
        <translation>Descrição do aplicativo</translation>
    </message>
    <message>
        <source>Warning: ...</source>
        <translation>Aviso: ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informações do &amp;sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>frmDesign</name>
    <message>
        <source>%1: enter a number of %2, such as 0.3, not &apos;%3&apos;.</source>
        <translation>%1: informe um número de %2, como 0.3, não &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Design - %1</source>
        <translation>Projeto - %1</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Dados de entrada</translation>
    </message>
    <message>
        <source>Root-zone depth D</source>
        <translation>Profundidade da zona radicular D</translation>
    </message>
    <message>
        <source>Emitter spacing Se</source>
        <translation>Espaçamento entre emissores Se</translation>
    </message>
    <message>
        <source>Lateral spacing Sl</source>
        <translation>Espaçamento entre linhas laterais Sl</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <translation>Projeto: %1</translation>
    </message>
</context>
<context>
    <name>frmGraphOptions</name>
    <message>
        <source>Graph Options</source>
        <translation>Opções do gráfico</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>General  Options</source>
        <translation>Opções gerais</translation>
    </message>
    <message>
        <source>Graphing General Options</source>
        <translation>Opções gerais do gráfico</translation>
    </message>
    <message>
        <source>Axis Options</source>
        <translation>Opções dos eixos</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Select Line Width in Points between 1 and 5</source>
        <translation>Selecione a largura da linha em pontos entre 1 e 5</translation>
    </message>
    <message>
        <source>Select Emitter Depth between 0.1 - 1.5 m</source>
        <translation>Selecione a profundidade do emissor entre 0.1 e 1.5 m</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Largura da linha</translation>
    </message>
    <message>
        <source>Emitter Depth</source>
        <translation>Profundidade do emissor</translation>
    </message>
    <message>
        <source>Check for Logarithmic Timescale simulation</source>
        <translation>Marque para uma simulação com escala de tempo logarítmica</translation>
    </message>
    <message>
        <source>Logarithimic Time Scale</source>
        <translation>Escala de tempo logarítmica</translation>
    </message>
    <message>
        <source>Check if you want the Graph Background to be colored</source>
        <translation>Marque se quiser o fundo do gráfico colorido</translation>
    </message>
    <message>
        <source>Color Background</source>
        <translation>Fundo colorido</translation>
    </message>
    <message>
        <source>Time steps</source>
        <translation>Passos de tempo</translation>
    </message>
    <message>
        <source>Insert No. of Time Steps 1 - 6</source>
        <translation>Informe o n.º de passos de tempo, de 1 a 6</translation>
    </message>
    <message>
        <source>No. Time Steps</source>
        <translation>N.º de passos de tempo</translation>
    </message>
    <message>
        <source>Select Time Step Color</source>
        <translation>Selecione a cor do passo de tempo</translation>
    </message>
    <message>
        <source>Click to Go to Previouse Time Step</source>
        <translation>Clique para ir ao passo de tempo anterior</translation>
    </message>
    <message>
        <source>Double Click to Select Color</source>
        <translation>Clique duas vezes para selecionar a cor</translation>
    </message>
    <message>
        <source>Click to Go to Next Time Step color</source>
        <translation>Clique para ir à cor do próximo passo de tempo</translation>
    </message>
    <message>
        <source>Time step colour</source>
        <translation>Cor do passo de tempo</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Eixo X</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Check to draw a metre across as long as a metre down</source>
        <translation>Marque para desenhar um metro na horizontal tão longo quanto um metro na vertical</translation>
    </message>
    <message>
        <source>Equal scale</source>
        <translation>Escala igual</translation>
    </message>
    <message>
        <source>Check to title each axis with its unit</source>
        <translation>Marque para dar a cada eixo um título com sua unidade</translation>
    </message>
    <message>
        <source>Axis titles with units</source>
        <translation>Títulos dos eixos com unidades</translation>
    </message>
    <message>
        <source>Units of the axes, readout, legend, export and design answers</source>
        <translation>Unidades dos eixos, da leitura, da legenda, da exportação e das respostas de projeto</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Check to Autoscale the  %1 Axis</source>
        <translation>Marque para escalar automaticamente o eixo %1</translation>
    </message>
    <message>
        <source>Auto Scale %1 Axis</source>
        <translation>Escala automática do eixo %1</translation>
    </message>
    <message>
        <source>Enter the Maximum %1 value between .2 - 2</source>
        <translation>Informe o valor máximo de %1 entre .2 e 2</translation>
    </message>
    <message>
        <source>Enter the %1 axis no of Decimal Places betwee 0-2</source>
        <translation>Informe o n.º de casas decimais do eixo %1 entre 0 e 2</translation>
    </message>
    <message>
        <source>Max. %1 Axis</source>
        <translation>Máx. eixo %1</translation>
    </message>
    <message>
        <source>No. Dec Places</source>
        <translation>N.º de casas decimais</translation>
    </message>
    <message>
        <source>Select Emitter Depth between %1 - %2 %3</source>
        <translation>Selecione a profundidade do emissor entre %1 e %2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum X value between %1 - %2 %3</source>
        <translation>Informe o valor máximo de X entre %1 e %2 %3</translation>
    </message>
    <message>
        <source>Enter the Maximum Y value between %1 - %2 %3</source>
        <translation>Informe o valor máximo de Y entre %1 e %2 %3</translation>
    </message>
    <message>
        <source>Time Step 1</source>
        <translation>Passo de tempo 1</translation>
    </message>
    <message>
        <source>Time Step %1</source>
        <translation>Passo de tempo %1</translation>
    </message>
    <message>
        <source>First Field must be Entered</source>
        <translation>O primeiro campo deve ser preenchido</translation>
    </message>
    <message>
        <source>Second Field must be Entered</source>
        <translation>O segundo campo deve ser preenchido</translation>
    </message>
</context>
<context>
    <name>frmMDIMain</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>New Scenario...</source>
        <translation>Novo cenário...</translation>
    </message>
    <message>
        <source>Open Scenario...</source>
        <translation>Abrir cenário...</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>Salvar cenário</translation>
    </message>
    <message>
        <source>Save Scenario As...</source>
        <translation>Salvar cenário como...</translation>
    </message>
    <message>
        <source>Print &amp;Data to File</source>
        <translation>Imprimir &amp;dados em arquivo</translation>
    </message>
    <message>
        <source>Print Pre&amp;View</source>
        <translation>&amp;Visualizar impressão</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Design...</source>
        <translation>Projeto...</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascata</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Ombrix logo</source>
        <translation>Logotipo do Ombrix</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Abrir cenário</translation>
    </message>
    <message>
        <source>Ombrix scenarios (*.ombrix);;All files (*)</source>
        <translation>Cenários do Ombrix (*.ombrix);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The scenario was not opened: %1</source>
        <translation>O cenário não foi aberto: %1</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Sobre o Ombrix</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pointer position</source>
        <translation>Posição do ponteiro</translation>
    </message>
    <message>
        <source>Emitter delivery</source>
        <translation>Vazão entregue pelo emissor</translation>
    </message>
    <message>
        <source>Select Soil Type</source>
        <translation>Tipo de solo</translation>
    </message>
    <message>
        <source>Click To Select Soil Type</source>
        <translation>Clique para selecionar o tipo de solo</translation>
    </message>
    <message>
        <source>Double Click to Select Soil Type</source>
        <translation>Clique duas vezes para selecionar o tipo de solo</translation>
    </message>
    <message>
        <source>Select Flow and Time</source>
        <translation>Vazão e tempo</translation>
    </message>
    <message>
        <source>Flow (l/hr)</source>
        <translation>Vazão (l/h)</translation>
    </message>
    <message>
        <source>Select Flow Rate in litres/hour</source>
        <translation>Selecione a vazão em litros/hora</translation>
    </message>
    <message>
        <source>Time (hr)</source>
        <translation>Tempo (h)</translation>
    </message>
    <message>
        <source>Select maximum time for simulation (hours)</source>
        <translation>Selecione o tempo máximo da simulação (horas)</translation>
    </message>
    <message>
        <source>Select Emitter Type</source>
        <translation>Tipo de emissor</translation>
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
        <translation>Condições iniciais de umidade</translation>
    </message>
    <message>
        <source>Dry (10m Suction)</source>
        <translation>Seco (sucç. 10 m)</translation>
    </message>
    <message>
        <source>Moist (6m Suction)</source>
        <translation>Úmido (sucç. 6 m)</translation>
    </message>
    <message>
        <source>Wet (3m Suction)</source>
        <translation>Molhado (sucç. 3 m)</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; is no longer in the own soils database. The window shows &apos;%2&apos; instead.</source>
        <translation>O solo &apos;%1&apos; não está mais no banco de dados de solos próprios. A janela mostra &apos;%2&apos; no lugar dele.</translation>
    </message>
    <message>
        <source>Select Soil Type For %1</source>
        <translation>Tipo de solo para %1</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Maior</translation>
    </message>
</context>
<context>
    <name>frmNewSoil</name>
    <message>
        <source>Invalid Value</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>layered: %1 layers</source>
        <translation>em camadas: %1 camadas</translation>
    </message>
    <message>
        <source>New Soil</source>
        <translation>Novo solo</translation>
    </message>
    <message>
        <source>Cases computed</source>
        <translation>Casos calculados</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil; it is stored once all have passed their water-balance check.</source>
        <translation>Calcular executa todos os casos do solo; é armazenado se todos passarem no teste de balanço hídrico.</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>The soil&apos;s name in the soil list, unlike every other&apos;s</source>
        <translation>O nome do solo na lista de solos, diferente de todos os outros</translation>
    </message>
    <message>
        <source>A short description</source>
        <translation>Uma descrição curta</translation>
    </message>
    <message>
        <source>The soil&apos;s classification, as you name it</source>
        <translation>A classificação do solo, como você a nomear</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>&amp;Textura</translation>
    </message>
    <message>
        <source>C&amp;lassification</source>
        <translation>C&amp;lassificação</translation>
    </message>
    <message>
        <source>Sand content, percent</source>
        <translation>Teor de areia, em porcentagem</translation>
    </message>
    <message>
        <source>Silt content, percent</source>
        <translation>Teor de silte, em porcentagem</translation>
    </message>
    <message>
        <source>Clay content, percent: shown in the soil list</source>
        <translation>Teor de argila, em porcentagem: mostrado na lista de solos</translation>
    </message>
    <message>
        <source>Use Class &amp;Values</source>
        <translation>Usar os &amp;valores da classe</translation>
    </message>
    <message>
        <source>Start from the parameters of the bundled soil of this texture class</source>
        <translation>Partir dos parâmetros do solo incluído desta classe textural</translation>
    </message>
    <message>
        <source>Hydraulic Parameters (van Genuchten-Mualem)</source>
        <translation>Parâmetros hidráulicos (van Genuchten-Mualem)</translation>
    </message>
    <message>
        <source>Start &amp;from</source>
        <translation>Partir &amp;de</translation>
    </message>
    <message>
        <source>A bundled soil whose parameters to start from</source>
        <translation>Um solo incluído de cujos parâmetros partir</translation>
    </message>
    <message>
        <source>&amp;Use Values</source>
        <translation>&amp;Usar valores</translation>
    </message>
    <message>
        <source>La&amp;yers</source>
        <translation>Ca&amp;madas</translation>
    </message>
    <message>
        <source>Tick to make a layered soil: its layers&apos; soils give its hydraulic parameters</source>
        <translation>Marque para criar um solo em camadas: os solos das camadas dão seus parâmetros hidráulicos</translation>
    </message>
    <message>
        <source>Up to four layers from the surface down, each of a listed soil from its top to the next layer&apos;s top. The first layer&apos;s soil gives the texture and the clay where none are typed.</source>
        <translation>Até quatro camadas da superfície para baixo, cada uma de um solo da lista, do seu topo até o topo da camada seguinte. O solo da primeira camada dá a textura e a argila quando não forem digitadas.</translation>
    </message>
    <message>
        <source>Sand (%)</source>
        <translation>Areia (%)</translation>
    </message>
    <message>
        <source>Silt (%)</source>
        <translation>Silte (%)</translation>
    </message>
    <message>
        <source>The bundled database holds no parameters to start from</source>
        <translation>O banco de dados incluído não tem parâmetros de onde partir</translation>
    </message>
    <message>
        <source>USDA texture class: none yet (sand, silt and clay summing to 100 give it)</source>
        <translation>Classe textural USDA: nenhuma ainda (areia, silte e argila somando 100 a definem)</translation>
    </message>
    <message>
        <source>USDA texture class: %1</source>
        <translation>Classe textural USDA: %1</translation>
    </message>
    <message>
        <source>Edit Soil</source>
        <translation>Editar solo</translation>
    </message>
    <message>
        <source>Compute runs every case of the soil again; its rows are replaced once all have passed their water-balance check, and windows that show it draw it anew.</source>
        <translation>Calcular executa de novo todos os casos do solo; suas linhas são substituídas quando todos passarem na verificação do balanço hídrico, e as janelas que o mostram o redesenham.</translation>
    </message>
    <message>
        <source>Give both sand and silt (%), or neither.</source>
        <translation>Informe areia e silte (%), ou nenhum dos dois.</translation>
    </message>
    <message>
        <source>Sand, silt and clay (%) must sum to 100.</source>
        <translation>Areia, silte e argila (%) devem somar 100.</translation>
    </message>
    <message>
        <source>A layered soil needs a second layer: add one, or untick Layers for a soil of one layer.</source>
        <translation>Um solo em camadas precisa de uma segunda camada: adicione uma ou desmarque Camadas para um solo de uma só camada.</translation>
    </message>
    <message>
        <source>%1 of %2 is above %3, the most a soil usually has.</source>
        <translation>%1 de %2 está acima de %3, o máximo que um solo costuma ter.</translation>
    </message>
    <message>
        <source>Unusual Value</source>
        <translation>Valor incomum</translation>
    </message>
    <message>
        <source>%1

Continue anyway?</source>
        <translation>%1

Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>%1 (closing this window lets it go on)</source>
        <translation>%1 (fechar esta janela deixa o cálculo continuar)</translation>
    </message>
    <message>
        <source>Cancelled: nothing was stored.</source>
        <translation>Cancelado: nada foi armazenado.</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>Nada foi armazenado.</translation>
    </message>
    <message>
        <source>The soil was not stored: %1</source>
        <translation>O solo não foi armazenado: %1</translation>
    </message>
    <message>
        <source>&amp;Sand (%)</source>
        <translation>&amp;Areia (%)</translation>
    </message>
    <message>
        <source>S&amp;ilt (%)</source>
        <translation>&amp;Silte (%)</translation>
    </message>
    <message>
        <source>&amp;Clay (%)</source>
        <translation>Ar&amp;gila (%)</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modelo</translation>
    </message>
    <message>
        <source>Standard functions</source>
        <translation>Funções padrão</translation>
    </message>
    <message>
        <source>Air-entry head of %1 cm</source>
        <translation>Potencial de entrada de ar de %1 cm</translation>
    </message>
</context>
<context>
    <name>frmPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>Click Return to Return to Ombrix</source>
        <translation>Clique em Voltar para voltar ao Ombrix</translation>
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
        <translation>Clique para ver a página anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Click to see next page</source>
        <translation>Clique para ver a próxima página</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Click OK to return to Ombrix</source>
        <translation>Clique em OK para voltar ao Ombrix</translation>
    </message>
</context>
<context>
    <name>frmScenario</name>
    <message>
        <source>Ombrix scenarios (*.ombrix)</source>
        <translation>Cenários do Ombrix (*.ombrix)</translation>
    </message>
    <message>
        <source>Ombrix Scenario %1[*]</source>
        <translation>Cenário Ombrix %1[*]</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Compute the scenario on a thread of its own</source>
        <translation>Calcular o cenário em uma thread própria</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop computing; nothing of it is kept</source>
        <translation>Parar o cálculo; nada dele é mantido</translation>
    </message>
    <message>
        <source>Hours computed</source>
        <translation>Horas calculadas</translation>
    </message>
    <message>
        <source>Enter the scenario and press Compute.</source>
        <translation>Informe o cenário e clique em Calcular.</translation>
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
        <translation>Mapa de cores</translation>
    </message>
    <message>
        <source>Water content</source>
        <translation>Umidade volumétrica</translation>
    </message>
    <message>
        <source>Degree of saturation</source>
        <translation>Grau de saturação</translation>
    </message>
    <message>
        <source>Outlines at hours</source>
        <translation>Contornos nas horas</translation>
    </message>
    <message>
        <source>Whole hours, separated by commas; the hour shown is always outlined</source>
        <translation>Horas inteiras, separadas por vírgulas; a hora mostrada sempre tem contorno</translation>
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
        <translation>Profundidade abaixo (m)</translation>
    </message>
    <message>
        <source>Extent above (m)</source>
        <translation>Extensão acima (m)</translation>
    </message>
    <message>
        <source>Applied (L)</source>
        <translation>Aplicada (L)</translation>
    </message>
    <message>
        <source>Stored (L)</source>
        <translation>Armazenada (L)</translation>
    </message>
    <message>
        <source>Drained (L)</source>
        <translation>Drenada (L)</translation>
    </message>
    <message>
        <source>The soils could not be read.</source>
        <translation>Não foi possível ler os solos.</translation>
    </message>
    <message>
        <source>Computing %1 h; estimating the time left...</source>
        <translation>Calculando %1 h; estimando o tempo restante...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
    <message>
        <source>%1 computed, about %2 left</source>
        <translation>%1 calculado, faltam cerca de %2</translation>
    </message>
    <message>
        <source>%1 computed; estimating the time left...</source>
        <translation>%1 calculado; estimando o tempo restante...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was kept.</source>
        <translation>Cancelado: nada foi mantido.</translation>
    </message>
    <message>
        <source>The scenario was not computed: %1</source>
        <translation>O cenário não foi calculado: %1</translation>
    </message>
    <message>
        <source>Computed in %1 s; the water balance closes within %2 %.</source>
        <translation>Calculado em %1 s; o balanço hídrico fecha com erro de até %2 %.</translation>
    </message>
    <message>
        <source>Outlines at hours: &quot;%1&quot; is not an hour of the scenario; give whole hours from 1 to %2, separated by commas.</source>
        <translation>Contornos nas horas: &quot;%1&quot; não é uma hora do cenário; informe horas inteiras de 1 a %2, separadas por vírgulas.</translation>
    </message>
    <message>
        <source>Outlines at hours: the graph outlines at most %1 hours.</source>
        <translation>Contornos nas horas: o gráfico contorna no máximo %1 horas.</translation>
    </message>
    <message>
        <source>The inputs have changed: press Compute to see them.</source>
        <translation>Os dados mudaram: clique em Calcular para vê-los.</translation>
    </message>
    <message>
        <source>The scenario was not saved: %1</source>
        <translation>O cenário não foi salvo: %1</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>Salvar cenário como</translation>
    </message>
    <message>
        <source>The scenario of &apos;%1&apos; is not saved. Save it?</source>
        <translation>O cenário de &apos;%1&apos; não está salvo. Salvá-lo?</translation>
    </message>
    <message>
        <source>The buried dripper: inlet head %1 m, exponent %2.</source>
        <translation>O gotejador enterrado: pressão de entrada %1 m, expoente %2.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>View of the row</source>
        <translation>Vista da linha</translation>
    </message>
    <message>
        <source>Depth of the plan (m)</source>
        <translation>Profundidade da planta (m)</translation>
    </message>
    <message>
        <source>The depth below the surface the plan shows</source>
        <translation>A profundidade abaixo da superfície que a planta mostra</translation>
    </message>
    <message>
        <source>Neighbouring bulbs meet by hour %1.</source>
        <translation>Os bulbos vizinhos se encontram até a hora %1.</translation>
    </message>
    <message>
        <source>Neighbouring bulbs do not meet within %1 h.</source>
        <translation>Os bulbos vizinhos não se encontram em %1 h.</translation>
    </message>
    <message>
        <source>x along (m)</source>
        <translation>x ao longo (m)</translation>
    </message>
    <message>
        <source>y across, emitter (m)</source>
        <translation>y transversal, emissor (m)</translation>
    </message>
    <message>
        <source>y across, midpoint (m)</source>
        <translation>y transversal, ponto médio (m)</translation>
    </message>
    <message>
        <source>Depth below, emitter (m)</source>
        <translation>Profundidade abaixo, emissor (m)</translation>
    </message>
    <message>
        <source>Depth below, midpoint (m)</source>
        <translation>Profundidade abaixo, ponto médio (m)</translation>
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
        <translation>Armazenada (L/m)</translation>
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
        <translation>Selecionar tipo de solo</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on the desired row.</source>
        <translation>Selecione o tipo de solo clicando na linha desejada.</translation>
    </message>
    <message>
        <source>Soil types</source>
        <translation>Tipos de solo</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Select SoilType by clicking on appropriate row.</source>
        <translation>Clique na linha do tipo de solo.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Click to Return to Simulator</source>
        <translation>Clique para voltar ao simulador</translation>
    </message>
    <message>
        <source>New Soil...</source>
        <translation>Novo solo...</translation>
    </message>
    <message>
        <source>Compute a soil of your own</source>
        <translation>Calcular um solo próprio</translation>
    </message>
    <message>
        <source>Remove Soil</source>
        <translation>Excluir solo</translation>
    </message>
    <message>
        <source>Remove the selected soil of your own</source>
        <translation>Excluir o solo próprio selecionado</translation>
    </message>
    <message>
        <source>&amp;Own Soils</source>
        <translation>Solos &amp;próprios</translation>
    </message>
    <message>
        <source>Edit, duplicate, export or import a soil of your own</source>
        <translation>Editar, duplicar, exportar ou importar um solo próprio</translation>
    </message>
    <message>
        <source>&amp;New Soil...</source>
        <translation>&amp;Novo solo...</translation>
    </message>
    <message>
        <source>&amp;Remove Soil</source>
        <translation>E&amp;xcluir solo</translation>
    </message>
    <message>
        <source>Remove the soil &apos;%1&apos; and its wetting patterns? A window that shows it goes back to the first soil.</source>
        <translation>Excluir o solo &apos;%1&apos; e seus padrões de molhamento? Uma janela que o mostre volta ao primeiro solo.</translation>
    </message>
    <message>
        <source>Duplicate Soil</source>
        <translation>Duplicar solo</translation>
    </message>
    <message>
        <source>Name of the copy of &apos;%1&apos;:</source>
        <translation>Nome da cópia de &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 cópia</translation>
    </message>
    <message>
        <source>Export Soil</source>
        <translation>Exportar solo</translation>
    </message>
    <message>
        <source>The soil &apos;%1&apos; was exported to &apos;%2&apos;.</source>
        <translation>O solo &apos;%1&apos; foi exportado para &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Import Soil</source>
        <translation>Importar solo</translation>
    </message>
    <message>
        <source>%1
Name of the imported soil:</source>
        <translation>%1
Nome do solo importado:</translation>
    </message>
    <message>
        <source>&amp;Edit Soil...</source>
        <translation>&amp;Editar solo...</translation>
    </message>
    <message>
        <source>&amp;Duplicate Soil...</source>
        <translation>&amp;Duplicar solo...</translation>
    </message>
    <message>
        <source>E&amp;xport Soil...</source>
        <translation>E&amp;xportar solo...</translation>
    </message>
    <message>
        <source>&amp;Import Soil...</source>
        <translation>&amp;Importar solo...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>A software tool to display approximate wetting patterns from drippers</source>
        <translation>Uma ferramenta para mostrar padrões de molhamento aproximados de gotejadores</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
