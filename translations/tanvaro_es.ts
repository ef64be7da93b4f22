<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>Coach on</source>
        <translation>Entrenador activado</translation>
    </message>
    <message>
        <source>Coach off</source>
        <translation>Entrenador desactivado</translation>
    </message>
    <message>
        <source>Split hand %1 total</source>
        <translation>Total de la mano separada %1</translation>
    </message>
    <message>
        <source>Tanvaro cannot start: a picture it needs is missing or cannot be read.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Reinstalling the game puts it back.</source>
        <translation>Tanvaro no puede iniciarse: falta una imagen que necesita o no se puede leer.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Al reinstalar el juego se restaura.</translation>
    </message>
    <message>
        <source>empty card place</source>
        <translation>hueco de carta vacío</translation>
    </message>
    <message>
        <source>card</source>
        <translation>carta</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>carta boca abajo</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Pierde</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>No blackjack</source>
        <translation>Sin blackjack</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Rendición</translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Pasado</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Bonus: suited 7-7-7 against the dealer&apos;s seven</source>
        <translation>Bonus: 7-7-7 del mismo palo contra el siete del crupier</translation>
    </message>
    <message>
        <source>Split hand %1</source>
        <translation>Mano separada %1</translation>
    </message>
    <message>
        <source>Split hand %1: %2</source>
        <translation>Mano separada %1: %2</translation>
    </message>
    <message>
        <source>Dealer speed: %1</source>
        <translation>Velocidad del crupier: %1</translation>
    </message>
    <message>
        <source>&amp;Leave practice</source>
        <translation>&amp;Fin práctica</translation>
    </message>
    <message>
        <source>0 - Mute</source>
        <translation>0 - Mudo</translation>
    </message>
    <message>
        <source>1 - Little</source>
        <translation>1 - Poco</translation>
    </message>
    <message>
        <source>2 - A Bit</source>
        <translation>2 - Algo</translation>
    </message>
    <message>
        <source>3 - Some</source>
        <translation>3 - Medio</translation>
    </message>
    <message>
        <source>4 - More</source>
        <translation>4 - Más</translation>
    </message>
    <message>
        <source>5 - Always!</source>
        <translation>5 - Siempre</translation>
    </message>
</context>
<context>
    <name>TableControls</name>
    <message>
        <source>Split Hands:</source>
        <translation>Separadas:</translation>
    </message>
    <message>
        <source>Shoe %: </source>
        <translation>Zapato %: </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Pedir</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>P&amp;lantarse</translation>
    </message>
    <message>
        <source>&amp;Double Down</source>
        <translation>&amp;Doblar</translation>
    </message>
    <message>
        <source>S&amp;urrender</source>
        <translation>&amp;Rendirse</translation>
    </message>
    <message>
        <source>Sp&amp;lit pair?</source>
        <translation>¿&amp;Separar?</translation>
    </message>
    <message>
        <source>&amp;Insurance?</source>
        <translation>¿Seg&amp;uro?</translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation>&amp;Cobrar</translation>
    </message>
    <message>
        <source>&amp;Reset Balance</source>
        <translation>&amp;Nuevo saldo</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;&gt;</source>
        <translation>Ritmo &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;   </source>
        <translation>Ritmo &gt;&gt;   </translation>
    </message>
    <message>
        <source>Speed &gt;    </source>
        <translation>Ritmo &gt;    </translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Pasado</translation>
    </message>
    <message>
        <source>Win! %1</source>
        <translation>¡Gana! %1</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Pierde</translation>
    </message>
    <message>
        <source>Busted!</source>
        <translation>¡Pasado!</translation>
    </message>
    <message>
        <source>Remaining Shoe %: %1</source>
        <translation>Zapato restante %: %1</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Cartas del crupier</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Tus cartas</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Total del crupier</translation>
    </message>
    <message>
        <source>Your total</source>
        <translation>Tu total</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Last win</source>
        <translation>Último pago</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>5 - Always!</source>
        <translation>5 - Siempre</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>Bonus pay table</source>
        <translation>Tabla de pagos bonus</translation>
    </message>
    <message>
        <source>Shoe remaining</source>
        <translation>Resto del zapato</translation>
    </message>
    <message>
        <source>Forfeit your hand in return for half your bet</source>
        <translation>Abandona la mano y recupera la mitad de tu apuesta</translation>
    </message>
    <message>
        <source>Press this button to split your hand into two separate hands!</source>
        <translation>¡Pulsa este botón para separar tu mano en dos manos!</translation>
    </message>
    <message>
        <source>Bet that the Dealer has Blackjack</source>
        <translation>Apuesta a que el crupier tiene blackjack</translation>
    </message>
    <message>
        <source>Bet up</source>
        <translation>Subir apuesta</translation>
    </message>
    <message>
        <source>Bet size</source>
        <translation>Tamaño de la apuesta</translation>
    </message>
    <message>
        <source>Bet down</source>
        <translation>Bajar apuesta</translation>
    </message>
    <message>
        <source>Changes how fast the dealer draws</source>
        <translation>Cambia la rapidez con la que el crupier pide cartas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Statis&amp;tics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>Shows how your play has gone, deal by deal</source>
        <translation>Muestra cómo ha ido tu juego, ronda a ronda</translation>
    </message>
    <message>
        <source>Strate&amp;gy</source>
        <translation>Estrate&amp;gia</translation>
    </message>
    <message>
        <source>Shows the best play of every hand at any bet</source>
        <translation>Muestra la mejor jugada de cada mano con cualquier apuesta</translation>
    </message>
</context>
<context>
    <name>cAccessibleValueBox</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>cCardManager</name>
    <message>
        <source>file not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>not a readable picture (%1)</source>
        <translation>no es una imagen legible (%1)</translation>
    </message>
    <message>
        <source>the picture could not be converted for display</source>
        <translation>la imagen no se pudo convertir para mostrarla</translation>
    </message>
</context>
<context>
    <name>cChartLoader</name>
    <message>
        <source>%1 is missing from %2</source>
        <translation>falta %1 en %2</translation>
    </message>
</context>
<context>
    <name>cDealHistory</name>
    <message>
        <source>Your record of deals cannot be written to %1 (%2).

The game plays on; Statistics shows this session only.</source>
        <translation>Tu registro de rondas no se puede escribir en %1 (%2).

El juego continúa; Estadísticas muestra solo esta sesión.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>Your record of deals at %1 was written by a newer version of Tanvaro.

Statistics shows it, but this version adds nothing to it: this session&apos;s deals are not kept.</source>
        <translation>Tu registro de rondas en %1 lo escribió una versión más reciente de Tanvaro.

Estadísticas lo muestra, pero esta versión no le añade nada: las rondas de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>it is damaged (%1) and cannot be moved aside</source>
        <translation>está dañado (%1) y no se puede apartar</translation>
    </message>
    <message>
        <source>Your record of deals was damaged (%1).

It has been kept as %2, and a new record has been started.</source>
        <translation>Tu registro de rondas estaba dañado (%1).

Se ha guardado como %2 y se ha empezado un registro nuevo.</translation>
    </message>
    <message>
        <source>The record was written by a newer version of Tanvaro, which this version does not change.</source>
        <translation>El registro lo escribió una versión más reciente de Tanvaro, y esta versión no lo modifica.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
</context>
<context>
    <name>cHintBubble</name>
    <message>
        <source>Expected net per credit of the hand&apos;s bet</source>
        <translation>Neto esperado por crédito apostado en la mano</translation>
    </message>
    <message>
        <source>Working it out…</source>
        <translation>Calculando…</translation>
    </message>
</context>
<context>
    <name>cHintWording</name>
    <message>
        <source>Stand</source>
        <extracomment>The hint&apos;s action: take no more cards.</extracomment>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>The hint&apos;s action: take another card.</extracomment>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Double</source>
        <extracomment>The hint&apos;s action: double down.</extracomment>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>Split</source>
        <extracomment>The hint&apos;s action: split a pair.</extracomment>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Surrender</source>
        <extracomment>The hint&apos;s action: give up the hand for half the bet.</extracomment>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <extracomment>The F1 hint&apos;s first line: the best play for this hand.</extracomment>
        <translation>Mejor: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An action of the hint and its expected net, as &quot;Hit −0.35&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <extracomment>Insurance in the hint, with its expected net.</extracomment>
        <translation>Seguro %1</translation>
    </message>
</context>
<context>
    <name>cPayTableWording</name>
    <message>
        <source>returns %1</source>
        <extracomment>A row of the pay table: what a bonus hand returns; %1 is the amount, as &quot;3 × bet&quot;.</extracomment>
        <translation>devuelve %1</translation>
    </message>
    <message>
        <source>%1 × bet</source>
        <translation>%1 × apuesta</translation>
    </message>
    <message>
        <source>%1, returns %2 times the bet.</source>
        <extracomment>The pay table&apos;s row read aloud, after a hand&apos;s name that holds a comma.</extracomment>
        <translation>%1, devuelve %2 veces la apuesta.</translation>
    </message>
    <message>
        <source>%1 returns %2 times the bet.</source>
        <extracomment>The pay table&apos;s row read aloud: &quot;Spades 6-7-8 or 7-7-7 returns 3 times the bet.&quot;</extracomment>
        <translation>%1 devuelve %2 veces la apuesta.</translation>
    </message>
    <message>
        <source>Suited 7-7-7, not spades, dealer 7 up</source>
        <extracomment>The pay table&apos;s prize row: three suited sevens (hearts, diamonds or clubs) against the dealer&apos;s seven.</extracomment>
        <translation>7-7-7 del mismo palo, no picas, crupier con 7</translation>
    </message>
    <message>
        <source>returns %1, or %2 at bets of %3+</source>
        <extracomment>The prize row&apos;s return: %1 and %2 are amounts of credits, %3 the least bet of the larger.</extracomment>
        <translation>devuelve %1, o %2 desde %3</translation>
    </message>
    <message>
        <source>Suited 7-7-7, not spades, against a dealer&apos;s 7 up returns %1 credits, or %2 at bets of %3 or more.</source>
        <extracomment>The prize row read aloud.</extracomment>
        <translation>7-7-7 del mismo palo, no picas, contra un 7 visible del crupier devuelve %1 créditos, o %2 con apuestas de %3 o más.</translation>
    </message>
    <message>
        <source>Spades 6-7-8 or 7-7-7</source>
        <translation>6-7-8 o 7-7-7 de picas</translation>
    </message>
    <message>
        <source>Suited 6-7-8 or 7-7-7, not spades</source>
        <translation>6-7-8 o 7-7-7 del mismo palo, no picas</translation>
    </message>
    <message>
        <source>Mixed 6-7-8 or 7-7-7</source>
        <translation>6-7-8 o 7-7-7 mezclados</translation>
    </message>
    <message>
        <source>6-card 21</source>
        <translation>21 con 6 cartas</translation>
    </message>
    <message>
        <source>7 or more card 21</source>
        <translation>21 con 7 o más cartas</translation>
    </message>
    <message>
        <source>5-card 21</source>
        <translation>21 con 5 cartas</translation>
    </message>
</context>
<context>
    <name>cPracticeWording</name>
    <message>
        <source>Hit</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>Sin seguro</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>no registrado</translation>
    </message>
    <message>
        <source>My costliest positions</source>
        <translation>Mis situaciones más costosas</translation>
    </message>
    <message>
        <source>Hard 12 to 16 against 2 to 6</source>
        <translation>12 a 16 duros contra 2 a 6</translation>
    </message>
    <message>
        <source>Soft hands</source>
        <translation>Manos blandas</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Surrender spots</source>
        <translation>Situaciones para rendirse</translation>
    </message>
    <message>
        <source>Where these rules part from the familiar chart</source>
        <translation>Donde estas reglas se apartan de la tabla habitual</translation>
    </message>
    <message>
        <source>A deal dealt again</source>
        <translation>Una ronda repartida de nuevo</translation>
    </message>
    <message>
        <source>%1, bet %2: %3 against %4, you played %5, best was %6, %7 credits given up</source>
        <translation>%1, apuesta %2: %3 contra %4, jugaste %5, lo mejor era %6, %7 créditos cedidos</translation>
    </message>
    <message>
        <source>This deal was recorded before the game kept each deal&apos;s next cards, so it cannot be dealt again.</source>
        <translation>Esta ronda se registró antes de que el juego guardara las siguientes cartas de cada ronda, así que no se puede repartir de nuevo.</translation>
    </message>
    <message>
        <source>This deal cannot be dealt again: the record does not hold its cards.</source>
        <translation>Esta ronda no se puede repartir de nuevo: el registro no guarda sus cartas.</translation>
    </message>
    <message>
        <source>Your costliest decisions cannot be read from the record.</source>
        <translation>No se pueden leer del registro tus decisiones más costosas.</translation>
    </message>
    <message>
        <source>No decision has given up anything yet.</source>
        <translation>Todavía ninguna decisión ha cedido nada.</translation>
    </message>
    <message>
        <source>Tanvaro — Practice</source>
        <translation>Tanvaro — Práctica</translation>
    </message>
    <message>
        <source>Practice balance: %1</source>
        <translation>Saldo de práctica: %1</translation>
    </message>
    <message>
        <source>Practice: %1 of %2 decisions best, %3 credits given up</source>
        <translation>Práctica: %1 de %2 decisiones óptimas, %3 créditos cedidos</translation>
    </message>
    <message>
        <source>Practice over (%1): %2 deals, %3 of %4 decisions best, %5 credits given up, a net of %6.</source>
        <translation>Práctica terminada (%1): %2 rondas, %3 de %4 decisiones óptimas, %5 créditos cedidos, un neto de %6.</translation>
    </message>
    <message>
        <source>There is nothing to practise in “%1” yet.</source>
        <translation>Todavía no hay nada que practicar en «%1».</translation>
    </message>
</context>
<context>
    <name>cRecordTally</name>
    <message>
        <source>6-7-8</source>
        <translation>6-7-8</translation>
    </message>
    <message>
        <source>6-7-8 in spades</source>
        <translation>6-7-8 de picas</translation>
    </message>
    <message>
        <source>6-7-8 suited</source>
        <translation>6-7-8 del mismo palo</translation>
    </message>
    <message>
        <source>7-7-7</source>
        <translation>7-7-7</translation>
    </message>
    <message>
        <source>7-7-7 in spades</source>
        <translation>7-7-7 de picas</translation>
    </message>
    <message>
        <source>7-7-7 suited</source>
        <translation>7-7-7 del mismo palo</translation>
    </message>
    <message>
        <source>Five-card 21</source>
        <translation>21 con cinco cartas</translation>
    </message>
    <message>
        <source>Six-card 21</source>
        <translation>21 con seis cartas</translation>
    </message>
    <message>
        <source>Seven-card 21</source>
        <translation>21 con siete cartas</translation>
    </message>
    <message>
        <source>Suited 7-7-7 against a seven</source>
        <translation>7-7-7 del mismo palo contra un 7</translation>
    </message>
</context>
<context>
    <name>cRulebook</name>
    <message>
        <source>%1 credit</source>
        <translation>%1 crédito</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 créditos</translation>
    </message>
    <message>
        <source>6-7-8 in mixed suits</source>
        <translation>6-7-8 de palos distintos</translation>
    </message>
    <message>
        <source>6-7-8 in spades</source>
        <translation>6-7-8 de picas</translation>
    </message>
    <message>
        <source>6-7-8 in one suit, not spades</source>
        <translation>6-7-8 de un mismo palo, no picas</translation>
    </message>
    <message>
        <source>7-7-7 in mixed suits</source>
        <translation>7-7-7 de palos distintos</translation>
    </message>
    <message>
        <source>7-7-7 in spades</source>
        <translation>7-7-7 de picas</translation>
    </message>
    <message>
        <source>7-7-7 in one suit, not spades</source>
        <translation>7-7-7 de un mismo palo, no picas</translation>
    </message>
    <message>
        <source>a five-card 21</source>
        <translation>un 21 con cinco cartas</translation>
    </message>
    <message>
        <source>a six-card 21</source>
        <translation>un 21 con seis cartas</translation>
    </message>
    <message>
        <source>a 21 of seven or more cards</source>
        <translation>un 21 con siete o más cartas</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>the balance is where it was</source>
        <translation>el saldo queda como estaba</translation>
    </message>
    <message>
        <source>the balance ends %1 up</source>
        <translation>el saldo sube %1</translation>
    </message>
    <message>
        <source>the balance ends %1 down</source>
        <translation>el saldo baja %1</translation>
    </message>
    <message>
        <source>You hold %1, a soft 16, and draw %2: the ace now counts 1 and the hand is a hard 16.</source>
        <translation>Tienes %1, un 16 blando, y sacas %2: el as pasa a valer 1 y la mano es un 16 duro.</translation>
    </message>
    <message>
        <source>With less than %1 % of the shoe left, %2 reshuffles it before dealing.</source>
        <translation>Con menos del %1 % del zapato restante, %2 lo baraja de nuevo antes de repartir.</translation>
    </message>
    <message>
        <source>With %1 % left it deals on from the same shoe.</source>
        <translation>Con el %1 % restante sigue repartiendo del mismo zapato.</translation>
    </message>
    <message>
        <source>The shoe</source>
        <translation>El zapato</translation>
    </message>
    <message>
        <source>The cards come from a shoe of %1 decks with every ten taken out: %2 cards, %3 of each rank from ace to nine and %4 jacks, queens and kings. Jacks, queens and kings count 10, an ace 11 while that keeps the hand at 21 or less and 1 otherwise, every other card its number. A hand that counts an ace as 11 is soft.</source>
        <translation>Las cartas salen de un zapato de %1 barajas sin ningún diez: %2 cartas, %3 de cada valor del as al nueve y %4 jotas, reinas y reyes. Las jotas, reinas y reyes valen 10; el as vale 11 mientras la mano no pase de 21, y 1 en caso contrario; las demás cartas valen su número. Una mano que cuenta un as como 11 es blanda.</translation>
    </message>
    <message>
        <source>Before a deal the shoe is reshuffled when less than %1 % of its %2 cards remain; the shoe meter shows how much is left.</source>
        <translation>Antes de una ronda, el zapato se baraja de nuevo cuando quedan menos del %1 % de sus %2 cartas; el indicador del zapato muestra cuánto queda.</translation>
    </message>
    <message>
        <source>A game that opens on a kept balance of 0 shows a balance of %1 and a bet of %2.</source>
        <translation>Una partida que se abre con un saldo guardado de 0 muestra un saldo de %1 y una apuesta de %2.</translation>
    </message>
    <message>
        <source>At a bet of %1 %2 is not on offer, at %3 %4 is not.</source>
        <translation>Con una apuesta de %1 no está disponible %2; con %3, no lo está %4.</translation>
    </message>
    <message>
        <source>With %1 credits and a bet of %2, %3 is refused; with %2 it deals and the balance shows 0.</source>
        <translation>Con %1 créditos y una apuesta de %2, se rechaza %3; con %2 reparte y el saldo muestra 0.</translation>
    </message>
    <message>
        <source>From a balance of %1 at a bet of %1, insurance against the dealer&apos;s ace takes the balance to %2 while the hand plays on.</source>
        <translation>Con un saldo de %1 y una apuesta de %1, el seguro contra el as del crupier deja el saldo en %2 mientras la mano sigue.</translation>
    </message>
    <message>
        <source>From %1 credits a win that returns %2 fills the balance to %3, and %4 credits are lost.</source>
        <translation>Con %1 créditos, una victoria que devuelve %2 llena el saldo hasta %3, y se pierden %4 créditos.</translation>
    </message>
    <message>
        <source>Bets and the balance</source>
        <translation>Apuestas y saldo</translation>
    </message>
    <message>
        <source>The balance starts at %1; a game that opens on a kept balance of 0 starts again from %2.</source>
        <translation>El saldo empieza en %1; una partida que se abre con un saldo guardado de 0 vuelve a empezar desde %2.</translation>
    </message>
    <message>
        <source>The bet is %1 to %2 credits in steps of %3, %4 when the game starts; %5 and %6 raise and lower it between deals.</source>
        <translation>La apuesta va de %1 a %2 créditos en pasos de %3, y es de %4 al empezar la partida; %5 y %6 la suben y la bajan entre rondas.</translation>
    </message>
    <message>
        <source>%1 needs a balance of at least the bet, takes the bet from it and deals.</source>
        <translation>%1 necesita un saldo de al menos la apuesta, descuenta de él la apuesta y reparte.</translation>
    </message>
    <message>
        <source>Every other stake leaves the balance when it is placed: one more bet for a double down and for each split hand, half the bet for insurance. These do not wait for the balance to cover them, so it can fall below 0.</source>
        <translation>Cualquier otra apuesta sale del saldo al hacerse: una apuesta más al doblar y por cada mano separada, media apuesta por el seguro. No esperan a que el saldo las cubra, así que puede quedar por debajo de 0.</translation>
    </message>
    <message>
        <source>The balance holds %1 to %2 credits. Credits of a return that would take it above %2 are lost, and the table says how many.</source>
        <translation>El saldo admite de %1 a %2 créditos. Los créditos de una devolución que lo llevarían por encima de %2 se pierden, y la mesa indica cuántos.</translation>
    </message>
    <message>
        <source>%1 sets the balance to any whole number from 0 to %2.</source>
        <translation>%1 fija el saldo en cualquier número entero de 0 a %2.</translation>
    </message>
    <message>
        <source>%1 keeps the balance for the next game and quits; closing the window quits without keeping it.</source>
        <translation>%1 guarda el saldo para la próxima partida y sale; cerrar la ventana sale sin guardarlo.</translation>
    </message>
    <message>
        <source>A win: you stand on 20 and the dealer on 19. The win returns %1; %2.</source>
        <translation>Una victoria: te plantas con 20 y el crupier con 19. La victoria devuelve %1; %2.</translation>
    </message>
    <message>
        <source>A push: 18 against 18 returns %1; %2.</source>
        <translation>Un empate: 18 contra 18 devuelve %1; %2.</translation>
    </message>
    <message>
        <source>A loss: 17 against 20 returns nothing; %1.</source>
        <translation>Una derrota: 17 contra 20 no devuelve nada; %1.</translation>
    </message>
    <message>
        <source>At a bet of %1 a blackjack returns %2 (%3 × is %4, rounded to the even neighbour).</source>
        <translation>Con una apuesta de %1, un blackjack devuelve %2 (%3 × es %4, redondeado al par más cercano).</translation>
    </message>
    <message>
        <source>Returns include the stake</source>
        <translation>Las devoluciones incluyen la apuesta</translation>
    </message>
    <message>
        <source>Every amount the table pays is a return: the stake comes back inside it, and the net is the return less the stake. An ordinary win returns %1 × the stake (the stake and as much again), a push %2 × (the stake back), a loss nothing. The deal&apos;s whole return is shown as its last win and added to the balance when the deal ends.</source>
        <translation>Toda cantidad que paga la mesa es una devolución: la apuesta vuelve dentro de ella, y el neto es la devolución menos la apuesta. Una victoria normal devuelve %1 × la apuesta (la apuesta y otro tanto), un empate %2 × (la apuesta de vuelta), una derrota nada. La devolución total de la ronda se muestra como último pago y se suma al saldo cuando la ronda termina.</translation>
    </message>
    <message>
        <source>Amounts that are not whole (a blackjack&apos;s %1 ×, half a bet, a bonus of 1.5 ×) are rounded to the nearest credit, an exact half to the even neighbour: at a bet of %2 a blackjack returns %3 and a surrender %4, at %5 they return %6 and %7.</source>
        <translation>Las cantidades no enteras (el %1 × de un blackjack, media apuesta, un bonus de 1,5 ×) se redondean al crédito más cercano, y una mitad exacta al par más cercano: con una apuesta de %2 un blackjack devuelve %3 y una rendición %4; con %5 devuelven %6 y %7.</translation>
    </message>
    <message>
        <source>Dealt %1, %2, %3, %4 in that order: the dealer&apos;s %1 stays face down, %3 is the up card, and you hold %2 %4.</source>
        <translation>Repartidas %1, %2, %3, %4 en ese orden: el %1 del crupier queda boca abajo, %3 es la carta visible y tú tienes %2 %4.</translation>
    </message>
    <message>
        <source>%1 returns %2 at once; %3.</source>
        <translation>%1 devuelve %2 al instante; %3.</translation>
    </message>
    <message>
        <source>%1 against the dealer&apos;s %2 returns %3; %4.</source>
        <translation>%1 contra %2 del crupier devuelve %3; %4.</translation>
    </message>
    <message>
        <source>The deal</source>
        <translation>El reparto</translation>
    </message>
    <message>
        <source>%1 deals a card to the dealer, one to you, one to the dealer and one to you. The dealer&apos;s first card stays face down (the hole card); the second is the up card.</source>
        <translation>%1 reparte una carta al crupier, una a ti, una al crupier y una a ti. La primera carta del crupier queda boca abajo (la carta oculta); la segunda es la carta visible.</translation>
    </message>
    <message>
        <source>An ace with a jack, queen or king as your first two cards is a blackjack. It ends the deal at once and returns %1 × the bet (%2 at a bet of %3). If the dealer has a blackjack too, it returns the bet (%4 ×), shown as a win.</source>
        <translation>Un as con una jota, reina o rey como tus dos primeras cartas es un blackjack. Termina la ronda al instante y devuelve %1 × la apuesta (%2 con una apuesta de %3). Si el crupier también tiene blackjack, devuelve la apuesta (%4 ×), que se muestra como victoria.</translation>
    </message>
    <message>
        <source>You hold %1, hit and draw %2 for 19, and stand; the dealer has 19 and the push returns %3.</source>
        <translation>Tienes %1, pides y sacas %2 para 19, y te plantas; el crupier tiene 19 y el empate devuelve %3.</translation>
    </message>
    <message>
        <source>A double down on three cards: %1 makes 11, you double (%2 staked) and draw %3 to 20; the dealer stands on 18. The hand returns %4; %5.</source>
        <translation>Doblar con tres cartas: %1 suma 11, doblas (%2 apostados) y sacas %3 para 20; el crupier se planta con 18. La mano devuelve %4; %5.</translation>
    </message>
    <message>
        <source>%1 and a drawn %2 make 21: the hand ends there.</source>
        <translation>%1 y un %2 sacado suman 21: la mano termina ahí.</translation>
    </message>
    <message>
        <source>You split %1: the first ace takes %2, makes 21 and ends; the second takes %3, makes 21 and waits for %4. Each 21 returns %5: %6 in all, not a blackjack&apos;s %7 each.</source>
        <translation>Separas %1: el primer as recibe %2, suma 21 y termina; el segundo recibe %3, suma 21 y espera a %4. Cada 21 devuelve %5: %6 en total, no los %7 de un blackjack cada uno.</translation>
    </message>
    <message>
        <source>A split: you split %1 (%2 staked); one hand makes 18, the other busts, and the dealer stands on 17. The first returns %3, the second nothing; %4.</source>
        <translation>Una separación: separas %1 (%2 apostados); una mano suma 18, la otra se pasa, y el crupier se planta con 17. La primera devuelve %3, la segunda nada; %4.</translation>
    </message>
    <message>
        <source>%1 is not a pair.</source>
        <translation>%1 no es una pareja.</translation>
    </message>
    <message>
        <source>Dealt %1 and another eight after each split, you split four times; the fifth hand, a pair again, cannot be split.</source>
        <translation>Con %1 repartidas y otro ocho tras cada separación, separas cuatro veces; la quinta mano, otra vez pareja, no se puede separar.</translation>
    </message>
    <message>
        <source>Split %1, the first ace takes %2: you may hit it or double it.</source>
        <translation>Separas %1 y el primer as recibe %2: puedes pedir o doblar.</translation>
    </message>
    <message>
        <source>%1 doubled with %2 is three sevens of hearts, but doubled: it returns %3, %4 × its %5.</source>
        <translation>%1 doblada con %2 son tres sietes de corazones, pero doblados: devuelve %3, %4 × sus %5.</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Tu mano</translation>
    </message>
    <message>
        <source>%1 takes another card; %2 ends the hand.</source>
        <translation>%1 toma otra carta; %2 termina la mano.</translation>
    </message>
    <message>
        <source>%1, on any number of cards, doubles the hand&apos;s stake, takes exactly one more card and ends the hand.</source>
        <translation>%1, con cualquier número de cartas, dobla la apuesta de la mano, toma exactamente una carta más y termina la mano.</translation>
    </message>
    <message>
        <source>A hand ends at once when a card you draw (by %1, %2 or a split) takes it to 21 or over. A later split hand is dealt its second card as it comes into play: if that makes 21, the hand waits for %3.</source>
        <translation>Una mano termina al instante cuando una carta que sacas (con %1, %2 o al separar) la lleva a 21 o más. Una mano separada posterior recibe su segunda carta al entrar en juego: si con ella suma 21, la mano espera a %3.</translation>
    </message>
    <message>
        <source>A pair, two cards of the same rank (two kings, not a king and a queen), may be split with %1: the cards become two hands, each with a bet of its own, played one after the other. A pair dealt again may be split again, up to %2 hands in a deal. Split aces are played like any other hand: you may hit and double them.</source>
        <translation>Una pareja, dos cartas del mismo valor (dos reyes, no un rey y una reina), se puede separar con %1: las cartas pasan a ser dos manos, cada una con su propia apuesta, que se juegan una tras otra. Si vuelve a salir pareja se puede separar de nuevo, hasta %2 manos por ronda. Los ases separados se juegan como cualquier otra mano: puedes pedir y doblar.</translation>
    </message>
    <message>
        <source>A split hand of 21 on two cards is a 21, not a blackjack. Split hands and doubled hands are never bonus hands: their 21 returns %1 ×.</source>
        <translation>Una mano separada de 21 con dos cartas es un 21, no un blackjack. Las manos separadas y las dobladas nunca son manos bonus: su 21 devuelve %1 ×.</translation>
    </message>
    <message>
        <source>You draw %1 to 21 against the dealer&apos;s %2 up, and the dealer turns %3: a blackjack. Your 21 returns %4; %5.</source>
        <translation>Sacas %1 hasta 21 contra %2 visible del crupier, y el crupier destapa %3: un blackjack. Tu 21 devuelve %4; %5.</translation>
    </message>
    <message>
        <source>%1, a five-card 21, against the same blackjack returns the bonus, %2; %3.</source>
        <translation>%1, un 21 con cinco cartas, contra el mismo blackjack devuelve el bonus, %2; %3.</translation>
    </message>
    <message>
        <source>Against %1 your first %2 ends the deal: the dealer&apos;s blackjack is found and you draw no card.</source>
        <translation>Contra %1, tu primer %2 termina la ronda: aparece el blackjack del crupier y no sacas carta.</translation>
    </message>
    <message>
        <source>A player&apos;s 21 never loses</source>
        <translation>El 21 del jugador nunca pierde</translation>
    </message>
    <message>
        <source>A hand of 21 that is not a blackjack is never beaten, whatever the dealer holds, even a dealer&apos;s 21 or blackjack: an ordinary 21 returns %1 × its stake, a bonus hand the return of its row of the pay table (below; some return less than %1 ×), and the prize hand the prize. Your blackjack is paid at once and only ties a dealer&apos;s blackjack (the bet back). Behind an ace the dealer&apos;s blackjack is looked for before you act (below), so it can end the deal before you make 21.</source>
        <translation>Una mano de 21 que no es blackjack nunca pierde, tenga lo que tenga el crupier, incluso un 21 o un blackjack del crupier: un 21 normal devuelve %1 × su apuesta, una mano bonus la devolución de su fila de la tabla de pagos (más abajo; algunas devuelven menos de %1 ×), y la mano del premio, el premio. Tu blackjack se paga al instante y solo empata con un blackjack del crupier (recuperas la apuesta). Con un as visible, el crupier comprueba si tiene blackjack antes de que actúes (más abajo), así que puede terminar la ronda antes de que hagas 21.</translation>
    </message>
    <message>
        <source>You stand on 20 against %1: the dealer&apos;s blackjack ends the deal and takes the bet.</source>
        <translation>Te plantas con 20 contra %1: el blackjack del crupier termina la ronda y se lleva la apuesta.</translation>
    </message>
    <message>
        <source>Insurance against %1: you insure for %2 and the bet is lost, insurance returns %3; %4.</source>
        <translation>Seguro contra %1: aseguras por %2 y pierdes la apuesta; el seguro devuelve %3; %4.</translation>
    </message>
    <message>
        <source>Against %1 the %2 is lost and you play on: 20 against 20 returns %3; %4.</source>
        <translation>Contra %1 se pierden los %2 del seguro y sigues jugando: 20 contra 20 devuelve %3; %4.</translation>
    </message>
    <message>
        <source>At a bet of %1, insurance costs %2 from a balance of %3 and %4 from %5.</source>
        <translation>Con una apuesta de %1, el seguro cuesta %2 con un saldo de %3 y %4 con %5.</translation>
    </message>
    <message>
        <source>Once you hit, insurance is no longer offered.</source>
        <translation>Una vez que pides, ya no se ofrece el seguro.</translation>
    </message>
    <message>
        <source>You stand on 20 against the dealer&apos;s %1 up; the dealer turns %2 and the blackjack beats your 20.</source>
        <translation>Te plantas con 20 contra %1 visible del crupier; el crupier destapa %2 y el blackjack gana a tu 20.</translation>
    </message>
    <message>
        <source>The dealer&apos;s ace: the peek and insurance</source>
        <translation>El as del crupier: la comprobación y el seguro</translation>
    </message>
    <message>
        <source>When the dealer&apos;s up card is an ace, the dealer looks for a blackjack before your first %1, %2, %3 or split. A blackjack ends the deal there and takes the bet.</source>
        <translation>Cuando la carta visible del crupier es un as, el crupier comprueba si tiene blackjack antes de tu primer %1, %2, %3 o separación. Un blackjack termina ahí la ronda y se lleva la apuesta.</translation>
    </message>
    <message>
        <source>Insurance is offered with the ace (%1) until your first action. It costs half the bet (%2 ×). If the dealer has a blackjack, insurance returns the bet (%3 ×) and the deal ends; if not, the half bet is lost and the deal goes on. With an odd bet the half is rounded together with your balance, so it may cost a credit more or less.</source>
        <translation>El seguro se ofrece con el as (%1) hasta tu primera acción. Cuesta media apuesta (%2 ×). Si el crupier tiene blackjack, el seguro devuelve la apuesta (%3 ×) y la ronda termina; si no, se pierde la media apuesta y la ronda sigue. Con una apuesta impar, la mitad se redondea junto con tu saldo, así que puede costar un crédito más o menos.</translation>
    </message>
    <message>
        <source>Against a jack, queen or king up the dealer does not look: a dealer&apos;s blackjack shows when the dealer plays and beats every hand but a 21.</source>
        <translation>Con una jota, reina o rey visible, el crupier no comprueba: su blackjack aparece cuando juega y gana a todas las manos salvo a un 21.</translation>
    </message>
    <message>
        <source>You surrender %1 against %2 up: it returns %3; %4.</source>
        <translation>Te rindes con %1 contra %2 visible: devuelve %3; %4.</translation>
    </message>
    <message>
        <source>Against %1 a surrender still returns %2.</source>
        <translation>Contra %1, rendirse sigue devolviendo %2.</translation>
    </message>
    <message>
        <source>After a hit, %1 is no longer offered.</source>
        <translation>Después de pedir, ya no se ofrece %1.</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Rendición</translation>
    </message>
    <message>
        <source>%1 is offered on your first two cards until you hit, double down or split. It ends the hand and gives back half the bet (%2 at a bet of %3). It comes before the dealer&apos;s look for a blackjack: against an ace the half comes back even when the dealer has one.</source>
        <translation>%1 se ofrece con tus dos primeras cartas hasta que pides, doblas o separas. Termina la mano y devuelve media apuesta (%2 con una apuesta de %3). Va antes de que el crupier compruebe si tiene blackjack: contra un as, la mitad se devuelve aunque el crupier lo tenga.</translation>
    </message>
    <message>
        <source>The dealer turns %1 to %2, a soft 17, draws %3 and stands on a hard 17.</source>
        <translation>El crupier destapa %1 junto a %2, un 17 blando, saca %3 y se planta con un 17 duro.</translation>
    </message>
    <message>
        <source>With %1, a hard 17, the dealer draws nothing.</source>
        <translation>Con %1, un 17 duro, el crupier no saca carta.</translation>
    </message>
    <message>
        <source>Your only hand busts: the dealer draws nothing.</source>
        <translation>Tu única mano se pasa: el crupier no saca carta.</translation>
    </message>
    <message>
        <source>You split %1 and both hands bust; the dealer still turns %2 and draws %3, busting with 25. Both hands return nothing.</source>
        <translation>Separas %1 y las dos manos se pasan; aun así el crupier destapa %2 y saca %3, pasándose con 25. Ninguna de las dos manos devuelve nada.</translation>
    </message>
    <message>
        <source>You stand on 12, the dealer draws to 25: your 12 returns %1.</source>
        <translation>Te plantas con 12 y el crupier saca hasta 25: tu 12 devuelve %1.</translation>
    </message>
    <message>
        <source>20 against 19 returns %1; 17 against 20 returns nothing.</source>
        <translation>20 contra 19 devuelve %1; 17 contra 20 no devuelve nada.</translation>
    </message>
    <message>
        <source>18 against 18 returns %1.</source>
        <translation>18 contra 18 devuelve %1.</translation>
    </message>
    <message>
        <source>The dealer&apos;s play and the settlement</source>
        <translation>El juego del crupier y la liquidación</translation>
    </message>
    <message>
        <source>When your turn ends, the dealer turns the hole card, draws to %1 and on a soft %2, and stands on a hard %2 or more. The dealer draws nothing when your only hand has bust or been surrendered; after a split the dealer turns the hole card and draws even if every hand has bust.</source>
        <translation>Cuando termina tu turno, el crupier destapa la carta oculta, pide hasta %1 y con un %2 blando, y se planta con un %2 duro o más. El crupier no saca carta cuando tu única mano se ha pasado o se ha rendido; tras una separación, el crupier destapa la carta oculta y pide aunque todas las manos se hayan pasado.</translation>
    </message>
    <message>
        <source>A hand that busts loses, even if the dealer busts too.</source>
        <translation>Una mano que se pasa pierde, aunque el crupier también se pase.</translation>
    </message>
    <message>
        <source>A dealer who busts loses to every other hand: %1 ×.</source>
        <translation>Si el crupier se pasa, pierde contra todas las demás manos: %1 ×.</translation>
    </message>
    <message>
        <source>A 21 wins: %1 ×, unless it is a bonus hand (below).</source>
        <translation>Un 21 gana: %1 ×, salvo que sea una mano bonus (más abajo).</translation>
    </message>
    <message>
        <source>Equal totals push: %1 ×.</source>
        <translation>Los totales iguales empatan: %1 ×.</translation>
    </message>
    <message>
        <source>Otherwise the higher total wins.</source>
        <translation>En los demás casos gana el total más alto.</translation>
    </message>
    <message>
        <source>Hand of 21</source>
        <translation>Mano de 21</translation>
    </message>
    <message>
        <source>Returns (stake included)</source>
        <translation>Devolución (apuesta incluida)</translation>
    </message>
    <message>
        <source>At a bet of %1</source>
        <translation>Con una apuesta de %1</translation>
    </message>
    <message>
        <source>%1 × the bet</source>
        <translation>%1 × la apuesta</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 returns %3; %4.</source>
        <translation>Con una apuesta de %1, %2 devuelve %3; %4.</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against the dealer&apos;s %3 returns %4.</source>
        <translation>Con una apuesta de %1, %2 contra %3 del crupier devuelve %4.</translation>
    </message>
    <message>
        <source>%1, against a dealer&apos;s seven up</source>
        <translation>%1, contra un siete visible del crupier</translation>
    </message>
    <message>
        <source>%1 at bets up to %2, %3 from %4</source>
        <translation>%1 con apuestas de hasta %2, %3 desde %4</translation>
    </message>
    <message>
        <source>An ordinary 21 of three cards, %1, returns %2.</source>
        <translation>Un 21 normal de tres cartas, %1, devuelve %2.</translation>
    </message>
    <message>
        <source>Less than an ordinary win: %1 return less than %2 × the bet, where the same 21 as an ordinary win would return %2 ×. The bonus still replaces the win.</source>
        <translation>Menos que una victoria normal: %1 devuelven menos de %2 × la apuesta, mientras que el mismo 21 como victoria normal devolvería %2 ×. Aun así, el bonus sustituye a la victoria.</translation>
    </message>
    <message>
        <source>The same as an ordinary win: %1.</source>
        <translation>Lo mismo que una victoria normal: %1.</translation>
    </message>
    <message>
        <source>More than an ordinary win: %1.</source>
        <translation>Más que una victoria normal: %1.</translation>
    </message>
    <message>
        <source>Bonus hands</source>
        <translation>Manos bonus</translation>
    </message>
    <message>
        <source>A 21 made in one of these ways by an unsplit, undoubled hand is paid from the bonus pay table instead of as an ordinary win: the bonus return replaces the %1 × of the win, it does not come on top of it. 6-7-8 and 7-7-7 are hands of exactly three cards; one suit means all hearts, all diamonds or all clubs, and spades have a row of their own.</source>
        <translation>Un 21 hecho de una de estas formas por una mano no separada ni doblada se paga según la tabla de pagos bonus en lugar de como una victoria normal: la devolución del bonus sustituye al %1 × de la victoria, no se suma a él. 6-7-8 y 7-7-7 son manos de exactamente tres cartas; un mismo palo significa todo corazones, todo diamantes o todo tréboles, y las picas tienen su propia fila.</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against the dealer&apos;s %3 up return %4; %5.</source>
        <translation>Con una apuesta de %1, %2 contra %3 visible del crupier devuelven %4; %5.</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against %3 return %4.</source>
        <translation>Con una apuesta de %1, %2 contra %3 devuelven %4.</translation>
    </message>
    <message>
        <source>%1 against the dealer&apos;s %2 up, the dealer drawing %3: no prize, the row&apos;s %4.</source>
        <translation>%1 contra %2 visible del crupier, que luego saca %3: no hay premio, sino los %4 de la fila.</translation>
    </message>
    <message>
        <source>The prize: suited 7-7-7 against a seven</source>
        <translation>El premio: 7-7-7 del mismo palo contra un siete</translation>
    </message>
    <message>
        <source>Three sevens of hearts, of diamonds or of clubs (one suit, not spades) on an unsplit, undoubled hand, while the dealer&apos;s up card is a seven of any suit, win a fixed prize in place of their %1 ×: %2 at bets of %3 to %4, %5 at %6 or more. Only the up card counts, not a seven the dealer draws later. Three sevens of spades return %7 × the bet, never the prize.</source>
        <translation>Tres sietes de corazones, de diamantes o de tréboles (un mismo palo, no picas) en una mano no separada ni doblada, mientras la carta visible del crupier es un siete de cualquier palo, ganan un premio fijo en lugar de su %1 ×: %2 con apuestas de %3 a %4, %5 con %6 o más. Solo cuenta la carta visible, no un siete que el crupier saque después. Tres sietes de picas devuelven %7 × la apuesta, nunca el premio.</translation>
    </message>
    <message>
        <source>Alt+%1 %2</source>
        <translation>Alt+%1 %2</translation>
    </message>
    <message>
        <source>Alt+A About (and from it these rules)</source>
        <translation>Alt+I Info (y desde ahí estas reglas)</translation>
    </message>
    <message>
        <source>Alt+T Statistics (your record of every deal)</source>
        <translation>Alt+T Estadísticas (tu registro de cada ronda)</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Alt with the underlined letter presses a button: %1. %2 have no letter: reach them with Tab.</source>
        <translation>Alt con la letra subrayada pulsa un botón: %1. %2 no tienen letra: llega a ellos con Tab.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab move between the controls; Enter or Space presses the button that has the focus.</source>
        <translation>Tab y Mayús+Tab pasan de un control a otro; Intro o Espacio pulsa el botón que tiene el foco.</translation>
    </message>
    <message>
        <source>F1, while a hand is in play, shows the best play and what each action on offer is worth; Escape or the next button takes it away.</source>
        <translation>F1, mientras hay una mano en juego, muestra la mejor jugada y lo que vale cada acción disponible; Esc o el siguiente botón lo quita.</translation>
    </message>
    <message>
        <source>F2 reads the whole table aloud (for screen readers).</source>
        <translation>F2 lee en voz alta toda la mesa (para lectores de pantalla).</translation>
    </message>
    <message>
        <source>Alt+G Strategy (the best play of every hand at any bet, and the coach)</source>
        <translation>Alt+G Estrategia (la mejor jugada de cada mano con cualquier apuesta, y el entrenador)</translation>
    </message>
    <message>
        <source>F3 turns the coach on or off: while it is on, a play that is not the best is held back and the Coach window asks whether to make the best play instead.</source>
        <translation>F3 activa o desactiva el entrenador: mientras está activo, una jugada que no es la mejor se retiene y la ventana Entrenador pregunta si hacer la mejor jugada en su lugar.</translation>
    </message>
</context>
<context>
    <name>cRulebookFormat</name>
    <message>
        <source>For example:</source>
        <translation>Por ejemplo:</translation>
    </message>
</context>
<context>
    <name>cTableController</name>
    <message>
        <source>You don&apos;t have enough credits!  Time to hit the ATM!<byte value="xd"/>
<byte value="xd"/>
Please add some funds to your balance.</source>
        <translation>¡No tienes créditos suficientes!  ¡Hora de ir al cajero!<byte value="xd"/>
<byte value="xd"/>
Añade algo de dinero a tu saldo.</translation>
    </message>
    <message>
        <source>Your balance is at the table&apos;s limit of %1 credits, so %2 credits of this deal&apos;s return could not be added to it.</source>
        <translation>Tu saldo está en el límite de la mesa de %1 créditos, así que no se le han podido sumar %2 créditos de la devolución de esta ronda.</translation>
    </message>
    <message>
        <source>Your balance could not be saved, so the game stays open.<byte value="xd"/>
<byte value="xd"/>
Check that your settings folder can be written to, then Cash Out again.</source>
        <translation>No se ha podido guardar tu saldo, así que el juego sigue abierto.<byte value="xd"/>
<byte value="xd"/>
Comprueba que se puede escribir en tu carpeta de configuración y vuelve a pulsar Cobrar.</translation>
    </message>
</context>
<context>
    <name>cTableNarrator</name>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Mano %1</translation>
    </message>
    <message>
        <source>Balance %1.</source>
        <translation>Saldo %1.</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>card</source>
        <translation>carta</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>%1 de picas</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>%1 de corazones</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>%1 de diamantes</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>%1 de tréboles</translation>
    </message>
    <message>
        <source>6-7-8</source>
        <translation>6-7-8</translation>
    </message>
    <message>
        <source>6-7-8 of spades</source>
        <translation>6-7-8 de picas</translation>
    </message>
    <message>
        <source>suited 6-7-8</source>
        <translation>6-7-8 del mismo palo</translation>
    </message>
    <message>
        <source>7-7-7</source>
        <translation>7-7-7</translation>
    </message>
    <message>
        <source>7-7-7 of spades</source>
        <translation>7-7-7 de picas</translation>
    </message>
    <message>
        <source>suited 7-7-7</source>
        <translation>7-7-7 del mismo palo</translation>
    </message>
    <message>
        <source>five-card 21</source>
        <translation>21 con cinco cartas</translation>
    </message>
    <message>
        <source>six-card 21</source>
        <translation>21 con seis cartas</translation>
    </message>
    <message>
        <source>seven or more card 21</source>
        <translation>21 con siete o más cartas</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>On offer: %1.</source>
        <translation>Disponible: %1.</translation>
    </message>
    <message>
        <source>Bet %1.</source>
        <translation>Apuesta %1.</translation>
    </message>
    <message>
        <source>Shoe reshuffled.</source>
        <translation>Zapato barajado de nuevo.</translation>
    </message>
    <message>
        <source>You have %1: blackjack!</source>
        <translation>Tienes %1: ¡blackjack!</translation>
    </message>
    <message>
        <source>You have %1, %2.</source>
        <translation>Tienes %1, %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>El crupier muestra %1.</translation>
    </message>
    <message>
        <source>Dealer had %1.</source>
        <translation>El crupier tenía %1.</translation>
    </message>
    <message>
        <source>Blackjack returns %1.</source>
        <translation>El blackjack devuelve %1.</translation>
    </message>
    <message>
        <source>Dealer has %1, blackjack too: your bet back, %2.</source>
        <translation>El crupier tiene %1, también blackjack: recuperas tu apuesta, %2.</translation>
    </message>
    <message>
        <source>Insurance taken, bet %1.</source>
        <translation>Seguro tomado, apuesta %1.</translation>
    </message>
    <message>
        <source>Dealer has no blackjack.</source>
        <translation>El crupier no tiene blackjack.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Busted.</source>
        <translation>Te pasas.</translation>
    </message>
    <message>
        <source>Doubled down, bet %1.</source>
        <translation>Doblada, apuesta %1.</translation>
    </message>
    <message>
        <source>Split. %1: %2, %3.</source>
        <translation>Separada. %1: %2, %3.</translation>
    </message>
    <message>
        <source>%1 stands on %2.</source>
        <translation>%1 se planta con %2.</translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <translation>%1: %2, %3.</translation>
    </message>
    <message>
        <source>Dealer has %1, %2.</source>
        <translation>El crupier tiene %1, %2.</translation>
    </message>
    <message>
        <source>Draws %1, %2.</source>
        <translation>Saca %1, %2.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>El crupier se pasa.</translation>
    </message>
    <message>
        <source>Dealer stands on %1.</source>
        <translation>El crupier se planta con %1.</translation>
    </message>
    <message>
        <source>Dealer has blackjack, %1.</source>
        <translation>El crupier tiene blackjack, %1.</translation>
    </message>
    <message>
        <source>Insurance returns %1.</source>
        <translation>El seguro devuelve %1.</translation>
    </message>
    <message>
        <source>%1 wins, %2 back.</source>
        <translation>%1 gana, devuelve %2.</translation>
    </message>
    <message>
        <source>You win, %1 back.</source>
        <translation>Ganas, devuelve %1.</translation>
    </message>
    <message>
        <source>%1 pushes, %2 back.</source>
        <translation>%1 empata, devuelve %2.</translation>
    </message>
    <message>
        <source>Push, %1 back.</source>
        <translation>Empate, devuelve %1.</translation>
    </message>
    <message>
        <source>%1 loses.</source>
        <translation>%1 pierde.</translation>
    </message>
    <message>
        <source>You lose.</source>
        <translation>Pierdes.</translation>
    </message>
    <message>
        <source>Bonus hand: %1, returns %2.</source>
        <translation>Mano bonus: %1, devuelve %2.</translation>
    </message>
    <message>
        <source>Prize! %1 against the dealer&apos;s seven returns %2.</source>
        <translation>¡Premio! %1 contra el siete del crupier devuelve %2.</translation>
    </message>
    <message>
        <source>%1 busted.</source>
        <translation>%1 se ha pasado.</translation>
    </message>
    <message>
        <source>Surrendered, %1 back.</source>
        <translation>Rendida, devuelve %1.</translation>
    </message>
    <message>
        <source>Between deals. Bet %1. Balance %2.</source>
        <translation>Entre rondas. Apuesta %1. Saldo %2.</translation>
    </message>
    <message>
        <source>%1 stood on %2.</source>
        <translation>%1 se plantó con %2.</translation>
    </message>
    <message>
        <source>1 split hand waiting.</source>
        <translation>1 mano separada en espera.</translation>
    </message>
    <message>
        <source>%1 split hands waiting.</source>
        <translation>%1 manos separadas en espera.</translation>
    </message>
    <message>
        <source>Bet %1. Balance %2.</source>
        <translation>Apuesta %1. Saldo %2.</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Doblar</translation>
    </message>
</context>
<context>
    <name>cTablePainter</name>
    <message>
        <source>DEALER HAS</source>
        <translation>CRUPIER</translation>
    </message>
    <message>
        <source>YOU HAVE</source>
        <translation>JUGADOR</translation>
    </message>
    <message>
        <source>BET:</source>
        <translation>AP.:</translation>
    </message>
    <message>
        <source>LAST WIN:</source>
        <translation>PAGADO:</translation>
    </message>
    <message>
        <source>BALANCE:</source>
        <translation>SALDO:</translation>
    </message>
    <message>
        <source>PLAY SOUNDS:</source>
        <translation>CON SONIDO:</translation>
    </message>
    <message>
        <source>Bonus Hands</source>
        <translation>Manos bonus</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Blackjack returns %1 × bet, but ties a dealer blackjack.</source>
        <translation>El blackjack devuelve %1 × la apuesta, pero empata con un blackjack del crupier.</translation>
    </message>
    <message>
        <source>%1 credits on bets of %2-%3, %4 on bets of %5 or more.</source>
        <translation>%1 créditos con apuestas de %2-%3, %4 con apuestas de %5 o más.</translation>
    </message>
    <message>
        <source>+ + / -- -- - Raise or lower your bet by %1</source>
        <translation>+ + / -- -- - Sube o baja tu apuesta en %1</translation>
    </message>
    <message>
        <source>What&apos;s different in Tanvaro:</source>
        <translation>Qué cambia en Tanvaro:</translation>
    </message>
    <message>
        <source>There are no 10s in the deck!</source>
        <translation>¡No hay dieces en la baraja!</translation>
    </message>
    <message>
        <source>A player&apos;s 21 never loses.</source>
        <translation>El 21 del jugador nunca pierde.</translation>
    </message>
    <message>
        <source>Player may double on any number of cards.</source>
        <translation>El jugador puede doblar con cualquier número de cartas.</translation>
    </message>
    <message>
        <source>Player may hit and double down after splitting aces</source>
        <translation>El jugador puede pedir y doblar tras separar ases</translation>
    </message>
    <message>
        <source>Bonus hands, paid in place of the win!  (see Rules…)</source>
        <translation>¡Manos bonus, pagadas en lugar de la ganancia!  (ver Reglas…)</translation>
    </message>
    <message>
        <source>Suited 7-7-7 (not spades) vs a dealer&apos;s seven up returns</source>
        <translation>7-7-7 del mismo palo (no picas) contra un siete visible del crupier devuelve</translation>
    </message>
    <message>
        <source>Dealer Hits Soft 17!</source>
        <translation>¡El crupier pide con 17 blando!</translation>
    </message>
    <message>
        <source>Basic Button Functions:</source>
        <translation>Funciones básicas de los botones:</translation>
    </message>
    <message>
        <source>Hit - The current hand gets another card</source>
        <translation>Pedir - La mano actual recibe otra carta</translation>
    </message>
    <message>
        <source>Stand - Stop adding cards to the current hand</source>
        <translation>Plantarse - Deja de añadir cartas a la mano actual</translation>
    </message>
    <message>
        <source>Surrender - Take back half your bet and forfeit the hand</source>
        <translation>Rendirse - Recupera la mitad de tu apuesta y abandona la mano</translation>
    </message>
    <message>
        <source>Double Down - Double your bet, and add only ONE card to the hand</source>
        <translation>Doblar - Dobla tu apuesta y añade solo UNA carta a la mano</translation>
    </message>
    <message>
        <source>Click on the CASH OUT button to save the game and Quit</source>
        <translation>Pulsa el botón COBRAR para guardar la partida y salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Rules…</source>
        <translation>&amp;Reglas…</translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>Stand</source>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>no insurance</source>
        <translation>sin seguro</translation>
    </message>
    <message>
        <source>%1 is best here. %2 gives up %3 credits of your bet of %4: %2 %5, %6 %7.</source>
        <translation>Aquí lo mejor es %1. %2 cede %3 créditos de tu apuesta de %4: %2 %5, %6 %7.</translation>
    </message>
    <message>
        <source>%1 instead</source>
        <translation>%1 en su lugar</translation>
    </message>
    <message>
        <source>%1 anyway</source>
        <translation>%1 de todos modos</translation>
    </message>
</context>
<context>
    <name>frmPractise</name>
    <message>
        <source>Practise</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>&amp;What to practise:</source>
        <translation>&amp;Qué practicar:</translation>
    </message>
    <message>
        <source>What to practise</source>
        <translation>Qué practicar</translation>
    </message>
    <message>
        <source>&amp;Deals:</source>
        <translation>&amp;Rondas:</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
</context>
<context>
    <name>frmResetBalance</name>
    <message>
        <source>Um... try entering a number!</source>
        <translation>Mmm... ¡prueba a escribir un número!</translation>
    </message>
    <message>
        <source>     Think positive!     <byte value="xd"/>
<byte value="xd"/>
Start with a positive number!</source>
        <translation>     ¡Sé positivo!     <byte value="xd"/>
<byte value="xd"/>
¡Empieza con un número positivo!</translation>
    </message>
    <message>
        <source>That is more than the table can hold!<byte value="xd"/>
<byte value="xd"/>
Enter a balance of %1 or less.</source>
        <translation>¡Eso es más de lo que admite la mesa!<byte value="xd"/>
<byte value="xd"/>
Escribe un saldo de %1 o menos.</translation>
    </message>
    <message>
        <source>Your new balance could not be saved.<byte value="xd"/>
<byte value="xd"/>
Check that your settings folder can be written to, then try again.</source>
        <translation>No se ha podido guardar tu nuevo saldo.<byte value="xd"/>
<byte value="xd"/>
Comprueba que se puede escribir en tu carpeta de configuración y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Reset Balance</source>
        <translation>Nuevo saldo</translation>
    </message>
    <message>
        <source>Enter your new balance:</source>
        <translation>Escribe tu nuevo saldo:</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Nuevo saldo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>frmRules</name>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Balance after each deal</source>
        <translation>Saldo tras cada ronda</translation>
    </message>
    <message>
        <source>&amp;Reset statistics…</source>
        <translation>&amp;Reiniciar estadísticas…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>What best play gives at each bet cannot be read from %1 (%2), so the figures of best play and luck are not shown. Reinstalling the game puts the file back.</source>
        <translation>Lo que da la mejor jugada con cada apuesta no se puede leer de %1 (%2), así que no se muestran las cifras de mejor jugada y suerte. Al reinstalar el juego se restaura el archivo.</translation>
    </message>
    <message>
        <source>Deals played</source>
        <translation>Rondas jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Pushed</source>
        <translation>Empatadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Surrendered</source>
        <translation>Rendidas</translation>
    </message>
    <message>
        <source>Blackjacks</source>
        <translation>Blackjacks</translation>
    </message>
    <message>
        <source>Bonus hands</source>
        <translation>Manos bonus</translation>
    </message>
    <message>
        <source>  </source>
        <translation>  </translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Créditos apostados</translation>
    </message>
    <message>
        <source>Credits returned</source>
        <translation>Créditos devueltos</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Credits bet</source>
        <translation>Créditos de apuesta</translation>
    </message>
    <message>
        <source>Return per credit bet</source>
        <translation>Devolución por crédito apostado</translation>
    </message>
    <message>
        <source>Expected return, best play</source>
        <translation>Retorno esperado, mejor jugada</translation>
    </message>
    <message>
        <source>Expected net, best play</source>
        <translation>Neto esperado, mejor jugada</translation>
    </message>
    <message>
        <source>Best-play decisions</source>
        <translation>Decisiones de mejor jugada</translation>
    </message>
    <message>
        <source>Credits given up by other plays</source>
        <translation>Créditos cedidos por otras jugadas</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>Typical luck</source>
        <translation>Suerte típica</translation>
    </message>
    <message>
        <source>± %1</source>
        <translation>± %1</translation>
    </message>
    <message>
        <source>gave up nothing</source>
        <translation>no cedieron nada</translation>
    </message>
    <message>
        <source>gave up %1</source>
        <translation>cedieron %1</translation>
    </message>
    <message>
        <source>luck added nothing</source>
        <translation>la suerte no añadió nada</translation>
    </message>
    <message>
        <source>luck added %1</source>
        <translation>la suerte añadió %1</translation>
    </message>
    <message>
        <source>luck took away %1</source>
        <translation>la suerte quitó %1</translation>
    </message>
    <message>
        <source>Best play would have expected %1 credits; your decisions %2; %3: a net of %4.</source>
        <translation>La mejor jugada habría esperado %1 créditos; tus decisiones %2; %3: un neto de %4.</translation>
    </message>
    <message>
        <source>Your record cannot be written: All time shows this session only.</source>
        <translation>Tu registro no se puede escribir: Histórico muestra solo esta sesión.</translation>
    </message>
    <message>
        <source>This record was written by a newer version of Tanvaro: it is shown, but this session&apos;s deals are not added to it.</source>
        <translation>Este registro lo escribió una versión más reciente de Tanvaro: se muestra, pero no se le añaden las rondas de esta sesión.</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Balance after each of %1 deals and resets: first %2, last %3, lowest %4, highest %5.</source>
        <translation>Saldo tras cada una de %1 rondas y reinicios: primero %2, último %3, mínimo %4, máximo %5.</translation>
    </message>
    <message>
        <source>No deals recorded yet.</source>
        <translation>Aún no hay rondas registradas.</translation>
    </message>
    <message>
        <source>Working out the figures…</source>
        <translation>Calculando las cifras…</translation>
    </message>
    <message>
        <source>Writing the export…</source>
        <translation>Escribiendo la exportación…</translation>
    </message>
    <message>
        <source>Reset statistics?

Every recorded deal (%1 in all) and the balance chart will be deleted for good. Your balance stays as it is.</source>
        <translation>¿Reiniciar estadísticas?

Todas las rondas registradas (%1 en total) y el gráfico del saldo se borrarán para siempre. Tu saldo no cambia.</translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1</source>
        <translation>No se han podido reiniciar las estadísticas.

%1</translation>
    </message>
    <message>
        <source>The record could not be exported to %1.

%2</source>
        <translation>No se ha podido exportar el registro a %1.

%2</translation>
    </message>
    <message>
        <source>Costliest decisions of</source>
        <translation>Decisiones más costosas de</translation>
    </message>
    <message>
        <source>Costliest decisions</source>
        <translation>Decisiones más costosas</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Tus cartas</translation>
    </message>
    <message>
        <source>Dealer shows</source>
        <translation>Carta visible del crupier</translation>
    </message>
    <message>
        <source>You played</source>
        <translation>Jugaste</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Cedido</translation>
    </message>
    <message>
        <source>&amp;Deal again</source>
        <translation>&amp;Repartir de nuevo</translation>
    </message>
    <message>
        <source>&amp;Practise…</source>
        <translation>&amp;Practicar…</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 de %2, %3</translation>
    </message>
    <message>
        <source>The balance chart cannot be shown: %1. Reinstalling the game puts it back.</source>
        <translation>No se puede mostrar el gráfico del saldo: %1. Reinstalar el juego lo restablece.</translation>
    </message>
</context>
<context>
    <name>frmStrategy</name>
    <message>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>&amp;Bet:</source>
        <translation>&amp;Apuesta:</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>J/Q/K</source>
        <translation>J/Q/K</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hard totals</source>
        <translation>Totales duros</translation>
    </message>
    <message>
        <source>Soft hands</source>
        <translation>Manos blandas</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Coach me</source>
        <translation>&amp;Entrenarme</translation>
    </message>
    <message>
        <source>Stops a play that is not the best before it is made</source>
        <translation>Detiene una jugada que no es la mejor antes de hacerla</translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation>Guardar como &amp;PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The strategy charts cannot be shown: the file %1 cannot be used (%2). Reinstalling the game puts it back.</source>
        <translation>No se pueden mostrar las tablas de estrategia: el archivo %1 no se puede usar (%2). Al reinstalar el juego se restaura.</translation>
    </message>
    <message>
        <source>Hard %1</source>
        <translation>%1 duro</translation>
    </message>
    <message>
        <source>Soft A,%1</source>
        <translation>A,%1 blando</translation>
    </message>
    <message>
        <source>J,J / Q,Q / K,K</source>
        <translation>J,J / Q,Q / K,K</translation>
    </message>
    <message>
        <source>%1,%1</source>
        <translation>%1,%1</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>H</source>
        <translation>C</translation>
    </message>
    <message>
        <source>S</source>
        <translation>P</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>P</source>
        <translation>S</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>%1, else %2</source>
        <translation>%1, si no %2</translation>
    </message>
    <message>
        <source>of mixed suits</source>
        <translation>de palos distintos</translation>
    </message>
    <message>
        <source>of one suit, not spades</source>
        <translation>de un mismo palo, no picas</translation>
    </message>
    <message>
        <source>of spades</source>
        <translation>de picas</translation>
    </message>
    <message>
        <source>%1 against %2: %3</source>
        <translation>%1 contra %2: %3</translation>
    </message>
    <message>
        <source>; some cards play otherwise, see the notes</source>
        <translation>; algunas cartas se juegan de otro modo, ver las notas</translation>
    </message>
    <message>
        <source>; at a bet of %1: %2</source>
        <translation>; con una apuesta de %1: %2</translation>
    </message>
    <message>
        <source>H Hit, S Stand, D Double, P Split, R/x Surrender, else x (a split hand cannot surrender). * some cards of the hand play otherwise. • differs from a bet of %1.</source>
        <translation>C Pedir carta, P Plantarse, D Doblar, S Separar, R/x Rendirse, si no x (una mano separada no puede rendirse). * algunas cartas de la mano se juegan de otro modo. • difiere de una apuesta de %1.</translation>
    </message>
    <message>
        <source>Where the cards matter, not only the total</source>
        <translation>Donde importan las cartas, no solo el total</translation>
    </message>
    <message>
        <source>%1 against %2: %3, not %4 as its row; %5 credits better</source>
        <translation>%1 contra %2: %3, no %4 como su fila; %5 créditos mejor</translation>
    </message>
    <message>
        <source>Where these rules part from the familiar chart</source>
        <translation>Donde estas reglas se apartan de la tabla habitual</translation>
    </message>
    <message>
        <source>%1 against %2: %3, where the familiar chart says %4; %5 credits better</source>
        <translation>%1 contra %2: %3, donde la tabla habitual dice %4; %5 créditos mejor</translation>
    </message>
    <message>
        <source>Credits are the expected net of a hand at a bet of %1, per the analysis of these rules.</source>
        <translation>Los créditos son el neto esperado de una mano con una apuesta de %1, según el análisis de estas reglas.</translation>
    </message>
    <message>
        <source>The hand in play has no cell in the charts.</source>
        <translation>La mano en juego no tiene casilla en las tablas.</translation>
    </message>
    <message>
        <source>Your hand: %1.</source>
        <translation>Tu mano: %1.</translation>
    </message>
    <message>
        <source>Strategy at a bet of %1</source>
        <translation>Estrategia con una apuesta de %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>strategy-%1.pdf</source>
        <translation>estrategia-%1.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The charts could not be saved as %1: %2.</source>
        <translation>No se han podido guardar las tablas como %1: %2.</translation>
    </message>
    <message>
        <source>The charts could not be saved as %1.</source>
        <translation>No se han podido guardar las tablas como %1.</translation>
    </message>
</context>
</TS>
