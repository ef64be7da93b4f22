<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>Coach on</source>
        <translation>Coach an</translation>
    </message>
    <message>
        <source>Coach off</source>
        <translation>Coach aus</translation>
    </message>
    <message>
        <source>Split hand %1 total</source>
        <translation>Summe Split-Hand %1</translation>
    </message>
    <message>
        <source>Tanvaro cannot start: a picture it needs is missing or cannot be read.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Reinstalling the game puts it back.</source>
        <translation>Tanvaro kann nicht starten: Ein benötigtes Bild fehlt oder ist nicht lesbar.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Eine Neuinstallation des Spiels bringt es zurück.</translation>
    </message>
    <message>
        <source>empty card place</source>
        <translation>leerer Kartenplatz</translation>
    </message>
    <message>
        <source>card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>verdeckte Karte</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>No blackjack</source>
        <translation>Kein Blackjack</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Überkauft</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Bonus: suited 7-7-7 against the dealer&apos;s seven</source>
        <translation>Bonus: 7-7-7 in einer Farbe gegen die Sieben der Bank</translation>
    </message>
    <message>
        <source>Split hand %1</source>
        <translation>Split-Hand %1</translation>
    </message>
    <message>
        <source>Split hand %1: %2</source>
        <translation>Split-Hand %1: %2</translation>
    </message>
    <message>
        <source>Dealer speed: %1</source>
        <translation>Tempo der Bank: %1</translation>
    </message>
    <message>
        <source>&amp;Leave practice</source>
        <translation>Übung ver&amp;lassen</translation>
    </message>
    <message>
        <source>0 - Mute</source>
        <translation>0 - Aus</translation>
    </message>
    <message>
        <source>1 - Little</source>
        <translation>1 - Wenig</translation>
    </message>
    <message>
        <source>2 - A Bit</source>
        <translation>2 - Etwas</translation>
    </message>
    <message>
        <source>3 - Some</source>
        <translation>3 - Mittel</translation>
    </message>
    <message>
        <source>4 - More</source>
        <translation>4 - Mehr</translation>
    </message>
    <message>
        <source>5 - Always!</source>
        <translation>5 - Immer!</translation>
    </message>
</context>
<context>
    <name>TableControls</name>
    <message>
        <source>Split Hands:</source>
        <translation>Split-Hände:</translation>
    </message>
    <message>
        <source>Shoe %: </source>
        <translation>Schuh %: </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>&amp;Halten</translation>
    </message>
    <message>
        <source>&amp;Double Down</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>S&amp;urrender</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>Sp&amp;lit pair?</source>
        <translation>&amp;Teilen?</translation>
    </message>
    <message>
        <source>&amp;Insurance?</source>
        <translation>V&amp;ersichern?</translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation>Aus&amp;zahlen</translation>
    </message>
    <message>
        <source>&amp;Reset Balance</source>
        <translation>Guthaben &amp;neu</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;&gt;</source>
        <translation>Tempo &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;   </source>
        <translation>Tempo &gt;&gt;   </translation>
    </message>
    <message>
        <source>Speed &gt;    </source>
        <translation>Tempo &gt;    </translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Überkauft</translation>
    </message>
    <message>
        <source>Win! %1</source>
        <translation>Gewinn! %1</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Busted!</source>
        <translation>Überkauft!</translation>
    </message>
    <message>
        <source>Remaining Shoe %: %1</source>
        <translation>Rest im Schuh %: %1</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Karten der Bank</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Deine Karten</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Summe der Bank</translation>
    </message>
    <message>
        <source>Your total</source>
        <translation>Deine Summe</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Last win</source>
        <translation>Letzter Gewinn</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>5 - Always!</source>
        <translation>5 - Immer!</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Bonus pay table</source>
        <translation>Bonus-Auszahlungstabelle</translation>
    </message>
    <message>
        <source>Shoe remaining</source>
        <translation>Rest im Schuh</translation>
    </message>
    <message>
        <source>Forfeit your hand in return for half your bet</source>
        <translation>Gib deine Hand auf und erhalte die Hälfte deines Einsatzes zurück</translation>
    </message>
    <message>
        <source>Press this button to split your hand into two separate hands!</source>
        <translation>Mit diesem Knopf teilst du deine Hand in zwei getrennte Hände!</translation>
    </message>
    <message>
        <source>Bet that the Dealer has Blackjack</source>
        <translation>Wette darauf, dass die Bank einen Blackjack hat</translation>
    </message>
    <message>
        <source>Bet up</source>
        <translation>Einsatz erhöhen</translation>
    </message>
    <message>
        <source>Bet size</source>
        <translation>Einsatzhöhe</translation>
    </message>
    <message>
        <source>Bet down</source>
        <translation>Einsatz senken</translation>
    </message>
    <message>
        <source>Changes how fast the dealer draws</source>
        <translation>Ändert, wie schnell die Bank zieht</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Statis&amp;tics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Shows how your play has gone, deal by deal</source>
        <translation>Zeigt den Verlauf deines Spiels, Runde für Runde</translation>
    </message>
    <message>
        <source>Strate&amp;gy</source>
        <translation>St&amp;rategie</translation>
    </message>
    <message>
        <source>Shows the best play of every hand at any bet</source>
        <translation>Zeigt das beste Spiel jeder Hand bei jedem Einsatz</translation>
    </message>
</context>
<context>
    <name>cAccessibleValueBox</name>
    <message>
        <source>none</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>cCardManager</name>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>not a readable picture (%1)</source>
        <translation>kein lesbares Bild (%1)</translation>
    </message>
    <message>
        <source>the picture could not be converted for display</source>
        <translation>das Bild konnte nicht für die Anzeige umgewandelt werden</translation>
    </message>
</context>
<context>
    <name>cChartLoader</name>
    <message>
        <source>%1 is missing from %2</source>
        <translation>%1 fehlt in %2</translation>
    </message>
</context>
<context>
    <name>cDealHistory</name>
    <message>
        <source>Your record of deals cannot be written to %1 (%2).

The game plays on; Statistics shows this session only.</source>
        <translation>Deine Rundenaufzeichnung kann nicht nach %1 geschrieben werden (%2).

Das Spiel läuft weiter; die Statistik zeigt nur diese Sitzung.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Your record of deals at %1 was written by a newer version of Tanvaro.

Statistics shows it, but this version adds nothing to it: this session&apos;s deals are not kept.</source>
        <translation>Deine Rundenaufzeichnung unter %1 wurde von einer neueren Version von Tanvaro geschrieben.

Die Statistik zeigt sie an, aber diese Version ergänzt nichts: Die Runden dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>it is damaged (%1) and cannot be moved aside</source>
        <translation>sie ist beschädigt (%1) und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>Your record of deals was damaged (%1).

It has been kept as %2, and a new record has been started.</source>
        <translation>Deine Rundenaufzeichnung war beschädigt (%1).

Sie wurde als %2 aufbewahrt, und eine neue Aufzeichnung wurde begonnen.</translation>
    </message>
    <message>
        <source>The record was written by a newer version of Tanvaro, which this version does not change.</source>
        <translation>Die Aufzeichnung wurde von einer neueren Version von Tanvaro geschrieben, die diese Version nicht verändert.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>cHintBubble</name>
    <message>
        <source>Expected net per credit of the hand&apos;s bet</source>
        <translation>Erwarteter Nettogewinn je Credit des Einsatzes dieser Hand</translation>
    </message>
    <message>
        <source>Working it out…</source>
        <translation>Wird berechnet…</translation>
    </message>
</context>
<context>
    <name>cHintWording</name>
    <message>
        <source>Stand</source>
        <extracomment>The hint&apos;s action: take no more cards.</extracomment>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>The hint&apos;s action: take another card.</extracomment>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Double</source>
        <extracomment>The hint&apos;s action: double down.</extracomment>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <extracomment>The hint&apos;s action: split a pair.</extracomment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Surrender</source>
        <extracomment>The hint&apos;s action: give up the hand for half the bet.</extracomment>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <extracomment>The F1 hint&apos;s first line: the best play for this hand.</extracomment>
        <translation>Am besten: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An action of the hint and its expected net, as &quot;Hit −0.35&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <extracomment>Insurance in the hint, with its expected net.</extracomment>
        <translation>Versicherung %1</translation>
    </message>
</context>
<context>
    <name>cPayTableWording</name>
    <message>
        <source>returns %1</source>
        <extracomment>A row of the pay table: what a bonus hand returns; %1 is the amount, as &quot;3 × bet&quot;.</extracomment>
        <translation>zahlt %1 zurück</translation>
    </message>
    <message>
        <source>%1 × bet</source>
        <translation>%1 × Einsatz</translation>
    </message>
    <message>
        <source>%1, returns %2 times the bet.</source>
        <extracomment>The pay table&apos;s row read aloud, after a hand&apos;s name that holds a comma.</extracomment>
        <translation>%1, zahlt das %2-Fache des Einsatzes zurück.</translation>
    </message>
    <message>
        <source>%1 returns %2 times the bet.</source>
        <extracomment>The pay table&apos;s row read aloud: &quot;Spades 6-7-8 or 7-7-7 returns 3 times the bet.&quot;</extracomment>
        <translation>%1 zahlt das %2-Fache des Einsatzes zurück.</translation>
    </message>
    <message>
        <source>Suited 7-7-7, not spades, dealer 7 up</source>
        <extracomment>The pay table&apos;s prize row: three suited sevens (hearts, diamonds or clubs) against the dealer&apos;s seven.</extracomment>
        <translation>7-7-7 in einer Farbe, kein Pik, Bank zeigt 7</translation>
    </message>
    <message>
        <source>returns %1, or %2 at bets of %3+</source>
        <extracomment>The prize row&apos;s return: %1 and %2 are amounts of credits, %3 the least bet of the larger.</extracomment>
        <translation>zahlt %1, %2 ab Einsatz %3</translation>
    </message>
    <message>
        <source>Suited 7-7-7, not spades, against a dealer&apos;s 7 up returns %1 credits, or %2 at bets of %3 or more.</source>
        <extracomment>The prize row read aloud.</extracomment>
        <translation>7-7-7 in einer Farbe, kein Pik, gegen eine offene 7 der Bank zahlt %1 Credits zurück, %2 bei Einsätzen ab %3.</translation>
    </message>
    <message>
        <source>Spades 6-7-8 or 7-7-7</source>
        <translation>Pik 6-7-8 oder 7-7-7</translation>
    </message>
    <message>
        <source>Suited 6-7-8 or 7-7-7, not spades</source>
        <translation>6-7-8 oder 7-7-7 in einer Farbe, kein Pik</translation>
    </message>
    <message>
        <source>Mixed 6-7-8 or 7-7-7</source>
        <translation>Gemischt 6-7-8 oder 7-7-7</translation>
    </message>
    <message>
        <source>6-card 21</source>
        <translation>21 mit 6 Karten</translation>
    </message>
    <message>
        <source>7 or more card 21</source>
        <translation>21 mit 7 oder mehr Karten</translation>
    </message>
    <message>
        <source>5-card 21</source>
        <translation>21 mit 5 Karten</translation>
    </message>
</context>
<context>
    <name>cPracticeWording</name>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>Keine Versicherung</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht erfasst</translation>
    </message>
    <message>
        <source>My costliest positions</source>
        <translation>Meine teuersten Situationen</translation>
    </message>
    <message>
        <source>Hard 12 to 16 against 2 to 6</source>
        <translation>Harte 12 bis 16 gegen 2 bis 6</translation>
    </message>
    <message>
        <source>Soft hands</source>
        <translation>Weiche Hände</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Surrender spots</source>
        <translation>Gelegenheiten zum Aufgeben</translation>
    </message>
    <message>
        <source>Where these rules part from the familiar chart</source>
        <translation>Wo diese Regeln von der bekannten Tabelle abweichen</translation>
    </message>
    <message>
        <source>A deal dealt again</source>
        <translation>Eine erneut gegebene Runde</translation>
    </message>
    <message>
        <source>%1, bet %2: %3 against %4, you played %5, best was %6, %7 credits given up</source>
        <translation>%1, Einsatz %2: %3 gegen %4, gespielt: %5, am besten: %6, %7 Credits verschenkt</translation>
    </message>
    <message>
        <source>This deal was recorded before the game kept each deal&apos;s next cards, so it cannot be dealt again.</source>
        <translation>Diese Runde wurde aufgezeichnet, bevor das Spiel die nächsten Karten jeder Runde speicherte, daher kann sie nicht erneut gegeben werden.</translation>
    </message>
    <message>
        <source>This deal cannot be dealt again: the record does not hold its cards.</source>
        <translation>Diese Runde kann nicht erneut gegeben werden: Die Aufzeichnung enthält ihre Karten nicht.</translation>
    </message>
    <message>
        <source>Your costliest decisions cannot be read from the record.</source>
        <translation>Deine teuersten Entscheidungen können nicht aus der Aufzeichnung gelesen werden.</translation>
    </message>
    <message>
        <source>No decision has given up anything yet.</source>
        <translation>Noch hat keine Entscheidung etwas verschenkt.</translation>
    </message>
    <message>
        <source>Tanvaro — Practice</source>
        <translation>Tanvaro — Übung</translation>
    </message>
    <message>
        <source>Practice balance: %1</source>
        <translation>Übungsguthaben: %1</translation>
    </message>
    <message>
        <source>Practice: %1 of %2 decisions best, %3 credits given up</source>
        <translation>Übung: %1 von %2 Entscheidungen optimal, %3 Credits verschenkt</translation>
    </message>
    <message>
        <source>Practice over (%1): %2 deals, %3 of %4 decisions best, %5 credits given up, a net of %6.</source>
        <translation>Übung beendet (%1): %2 Runden, %3 von %4 Entscheidungen optimal, %5 Credits verschenkt, netto %6.</translation>
    </message>
    <message>
        <source>There is nothing to practise in “%1” yet.</source>
        <translation>In „%1“ gibt es noch nichts zu üben.</translation>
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
        <translation>6-7-8 in Pik</translation>
    </message>
    <message>
        <source>6-7-8 suited</source>
        <translation>6-7-8 in einer Farbe</translation>
    </message>
    <message>
        <source>7-7-7</source>
        <translation>7-7-7</translation>
    </message>
    <message>
        <source>7-7-7 in spades</source>
        <translation>7-7-7 in Pik</translation>
    </message>
    <message>
        <source>7-7-7 suited</source>
        <translation>7-7-7 in einer Farbe</translation>
    </message>
    <message>
        <source>Five-card 21</source>
        <translation>21 mit fünf Karten</translation>
    </message>
    <message>
        <source>Six-card 21</source>
        <translation>21 mit sechs Karten</translation>
    </message>
    <message>
        <source>Seven-card 21</source>
        <translation>21 mit sieben Karten</translation>
    </message>
    <message>
        <source>Suited 7-7-7 against a seven</source>
        <translation>7-7-7 in einer Farbe gegen eine Sieben</translation>
    </message>
</context>
<context>
    <name>cRulebook</name>
    <message>
        <source>%1 credit</source>
        <translation>%1 Credit</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>6-7-8 in mixed suits</source>
        <translation>6-7-8 in gemischten Farben</translation>
    </message>
    <message>
        <source>6-7-8 in spades</source>
        <translation>6-7-8 in Pik</translation>
    </message>
    <message>
        <source>6-7-8 in one suit, not spades</source>
        <translation>6-7-8 in einer Farbe, nicht Pik</translation>
    </message>
    <message>
        <source>7-7-7 in mixed suits</source>
        <translation>7-7-7 in gemischten Farben</translation>
    </message>
    <message>
        <source>7-7-7 in spades</source>
        <translation>7-7-7 in Pik</translation>
    </message>
    <message>
        <source>7-7-7 in one suit, not spades</source>
        <translation>7-7-7 in einer Farbe, nicht Pik</translation>
    </message>
    <message>
        <source>a five-card 21</source>
        <translation>eine 21 mit fünf Karten</translation>
    </message>
    <message>
        <source>a six-card 21</source>
        <translation>eine 21 mit sechs Karten</translation>
    </message>
    <message>
        <source>a 21 of seven or more cards</source>
        <translation>eine 21 mit sieben oder mehr Karten</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>the balance is where it was</source>
        <translation>das Guthaben bleibt unverändert</translation>
    </message>
    <message>
        <source>the balance ends %1 up</source>
        <translation>das Guthaben steht am Ende %1 im Plus</translation>
    </message>
    <message>
        <source>the balance ends %1 down</source>
        <translation>das Guthaben steht am Ende %1 im Minus</translation>
    </message>
    <message>
        <source>You hold %1, a soft 16, and draw %2: the ace now counts 1 and the hand is a hard 16.</source>
        <translation>Du hast %1, eine weiche 16, und ziehst %2: Das Ass zählt jetzt 1, und die Hand ist eine harte 16.</translation>
    </message>
    <message>
        <source>With less than %1 % of the shoe left, %2 reshuffles it before dealing.</source>
        <translation>Sind weniger als %1 % des Schuhs übrig, mischt %2 ihn vor dem Geben neu.</translation>
    </message>
    <message>
        <source>With %1 % left it deals on from the same shoe.</source>
        <translation>Mit %1 % Rest wird aus demselben Schuh weitergegeben.</translation>
    </message>
    <message>
        <source>The shoe</source>
        <translation>Der Schuh</translation>
    </message>
    <message>
        <source>The cards come from a shoe of %1 decks with every ten taken out: %2 cards, %3 of each rank from ace to nine and %4 jacks, queens and kings. Jacks, queens and kings count 10, an ace 11 while that keeps the hand at 21 or less and 1 otherwise, every other card its number. A hand that counts an ace as 11 is soft.</source>
        <translation>Die Karten kommen aus einem Schuh mit %1 Decks, aus denen alle Zehnen entfernt sind: %2 Karten, %3 von jedem Rang von Ass bis Neun und je %4 Buben, Damen und Könige. Buben, Damen und Könige zählen 10, ein Ass 11, solange die Hand damit bei 21 oder weniger bleibt, sonst 1, jede andere Karte ihren Zahlenwert. Eine Hand, die ein Ass als 11 zählt, ist weich.</translation>
    </message>
    <message>
        <source>Before a deal the shoe is reshuffled when less than %1 % of its %2 cards remain; the shoe meter shows how much is left.</source>
        <translation>Vor einer Runde wird der Schuh neu gemischt, wenn weniger als %1 % seiner %2 Karten übrig sind; die Schuhanzeige zeigt, wie viel noch übrig ist.</translation>
    </message>
    <message>
        <source>A game that opens on a kept balance of 0 shows a balance of %1 and a bet of %2.</source>
        <translation>Ein Spiel, das mit einem gespeicherten Guthaben von 0 beginnt, zeigt ein Guthaben von %1 und einen Einsatz von %2.</translation>
    </message>
    <message>
        <source>At a bet of %1 %2 is not on offer, at %3 %4 is not.</source>
        <translation>Bei einem Einsatz von %1 wird %2 nicht angeboten, bei %3 nicht %4.</translation>
    </message>
    <message>
        <source>With %1 credits and a bet of %2, %3 is refused; with %2 it deals and the balance shows 0.</source>
        <translation>Mit %1 Credits und einem Einsatz von %2 wird %3 verweigert; mit %2 wird gegeben, und das Guthaben zeigt 0.</translation>
    </message>
    <message>
        <source>From a balance of %1 at a bet of %1, insurance against the dealer&apos;s ace takes the balance to %2 while the hand plays on.</source>
        <translation>Bei einem Guthaben von %1 und einem Einsatz von %1 bringt die Versicherung gegen das Ass der Bank das Guthaben auf %2, während die Hand weiterspielt.</translation>
    </message>
    <message>
        <source>From %1 credits a win that returns %2 fills the balance to %3, and %4 credits are lost.</source>
        <translation>Bei %1 Credits füllt ein Gewinn mit einer Rückzahlung von %2 das Guthaben auf %3 auf, und %4 Credits gehen verloren.</translation>
    </message>
    <message>
        <source>Bets and the balance</source>
        <translation>Einsätze und Guthaben</translation>
    </message>
    <message>
        <source>The balance starts at %1; a game that opens on a kept balance of 0 starts again from %2.</source>
        <translation>Das Guthaben beginnt bei %1; ein Spiel, das mit einem gespeicherten Guthaben von 0 beginnt, startet wieder bei %2.</translation>
    </message>
    <message>
        <source>The bet is %1 to %2 credits in steps of %3, %4 when the game starts; %5 and %6 raise and lower it between deals.</source>
        <translation>Der Einsatz beträgt %1 bis %2 Credits in Schritten von %3, zu Spielbeginn %4; %5 und %6 erhöhen und senken ihn zwischen den Runden.</translation>
    </message>
    <message>
        <source>%1 needs a balance of at least the bet, takes the bet from it and deals.</source>
        <translation>%1 braucht ein Guthaben von mindestens der Höhe des Einsatzes, zieht den Einsatz davon ab und gibt.</translation>
    </message>
    <message>
        <source>Every other stake leaves the balance when it is placed: one more bet for a double down and for each split hand, half the bet for insurance. These do not wait for the balance to cover them, so it can fall below 0.</source>
        <translation>Jeder weitere Einsatz wird beim Setzen vom Guthaben abgezogen: ein weiterer Einsatz beim Verdoppeln und für jede Split-Hand, der halbe Einsatz für die Versicherung. Diese warten nicht darauf, dass das Guthaben sie deckt, daher kann es unter 0 fallen.</translation>
    </message>
    <message>
        <source>The balance holds %1 to %2 credits. Credits of a return that would take it above %2 are lost, and the table says how many.</source>
        <translation>Das Guthaben fasst %1 bis %2 Credits. Credits einer Rückzahlung, die es über %2 bringen würde, gehen verloren, und der Tisch sagt, wie viele.</translation>
    </message>
    <message>
        <source>%1 sets the balance to any whole number from 0 to %2.</source>
        <translation>%1 setzt das Guthaben auf eine beliebige ganze Zahl von 0 bis %2.</translation>
    </message>
    <message>
        <source>%1 keeps the balance for the next game and quits; closing the window quits without keeping it.</source>
        <translation>%1 speichert das Guthaben für das nächste Spiel und beendet es; das Schließen des Fensters beendet das Spiel, ohne es zu speichern.</translation>
    </message>
    <message>
        <source>A win: you stand on 20 and the dealer on 19. The win returns %1; %2.</source>
        <translation>Ein Gewinn: Du hältst bei 20, die Bank bei 19. Der Gewinn zahlt %1 zurück; %2.</translation>
    </message>
    <message>
        <source>A push: 18 against 18 returns %1; %2.</source>
        <translation>Ein Unentschieden: 18 gegen 18 zahlt %1 zurück; %2.</translation>
    </message>
    <message>
        <source>A loss: 17 against 20 returns nothing; %1.</source>
        <translation>Ein Verlust: 17 gegen 20 zahlt nichts zurück; %1.</translation>
    </message>
    <message>
        <source>At a bet of %1 a blackjack returns %2 (%3 × is %4, rounded to the even neighbour).</source>
        <translation>Bei einem Einsatz von %1 zahlt ein Blackjack %2 zurück (%3 × ist %4, auf die gerade Nachbarzahl gerundet).</translation>
    </message>
    <message>
        <source>Returns include the stake</source>
        <translation>Rückzahlungen enthalten den Einsatz</translation>
    </message>
    <message>
        <source>Every amount the table pays is a return: the stake comes back inside it, and the net is the return less the stake. An ordinary win returns %1 × the stake (the stake and as much again), a push %2 × (the stake back), a loss nothing. The deal&apos;s whole return is shown as its last win and added to the balance when the deal ends.</source>
        <translation>Jeder Betrag, den der Tisch zahlt, ist eine Rückzahlung: Der Einsatz ist darin enthalten, und der Nettogewinn ist die Rückzahlung abzüglich des Einsatzes. Ein gewöhnlicher Gewinn zahlt %1 × den Einsatz zurück (den Einsatz und noch einmal so viel), ein Unentschieden %2 × (den Einsatz zurück), ein Verlust nichts. Die gesamte Rückzahlung der Runde wird als letzter Gewinn angezeigt und am Ende der Runde dem Guthaben gutgeschrieben.</translation>
    </message>
    <message>
        <source>Amounts that are not whole (a blackjack&apos;s %1 ×, half a bet, a bonus of 1.5 ×) are rounded to the nearest credit, an exact half to the even neighbour: at a bet of %2 a blackjack returns %3 and a surrender %4, at %5 they return %6 and %7.</source>
        <translation>Beträge, die nicht ganz sind (die %1 × eines Blackjacks, ein halber Einsatz, ein Bonus von 1,5 ×), werden auf den nächsten Credit gerundet, eine genaue Hälfte auf die gerade Nachbarzahl: Bei einem Einsatz von %2 zahlt ein Blackjack %3 und eine Aufgabe %4 zurück, bei %5 zahlen sie %6 und %7 zurück.</translation>
    </message>
    <message>
        <source>Dealt %1, %2, %3, %4 in that order: the dealer&apos;s %1 stays face down, %3 is the up card, and you hold %2 %4.</source>
        <translation>In dieser Reihenfolge gegeben: %1, %2, %3, %4: %1 der Bank bleibt verdeckt, %3 ist die offene Karte, und du hast %2 %4.</translation>
    </message>
    <message>
        <source>%1 returns %2 at once; %3.</source>
        <translation>%1 zahlt sofort %2 zurück; %3.</translation>
    </message>
    <message>
        <source>%1 against the dealer&apos;s %2 returns %3; %4.</source>
        <translation>%1 gegen %2 der Bank zahlt %3 zurück; %4.</translation>
    </message>
    <message>
        <source>The deal</source>
        <translation>Das Geben</translation>
    </message>
    <message>
        <source>%1 deals a card to the dealer, one to you, one to the dealer and one to you. The dealer&apos;s first card stays face down (the hole card); the second is the up card.</source>
        <translation>%1 gibt eine Karte an die Bank, eine an dich, eine an die Bank und eine an dich. Die erste Karte der Bank bleibt verdeckt (die Hole Card); die zweite ist die offene Karte.</translation>
    </message>
    <message>
        <source>An ace with a jack, queen or king as your first two cards is a blackjack. It ends the deal at once and returns %1 × the bet (%2 at a bet of %3). If the dealer has a blackjack too, it returns the bet (%4 ×), shown as a win.</source>
        <translation>Ein Ass mit einem Buben, einer Dame oder einem König als deine ersten zwei Karten ist ein Blackjack. Er beendet die Runde sofort und zahlt %1 × den Einsatz zurück (%2 bei einem Einsatz von %3). Hat auch die Bank einen Blackjack, zahlt er den Einsatz zurück (%4 ×), angezeigt als Gewinn.</translation>
    </message>
    <message>
        <source>You hold %1, hit and draw %2 for 19, and stand; the dealer has 19 and the push returns %3.</source>
        <translation>Du hast %1, nimmst eine Karte, ziehst %2 zu 19 und hältst; die Bank hat 19, und das Unentschieden zahlt %3 zurück.</translation>
    </message>
    <message>
        <source>A double down on three cards: %1 makes 11, you double (%2 staked) and draw %3 to 20; the dealer stands on 18. The hand returns %4; %5.</source>
        <translation>Verdoppeln mit drei Karten: %1 ergibt 11, du verdoppelst (%2 gesetzt) und ziehst %3 zu 20; die Bank hält bei 18. Die Hand zahlt %4 zurück; %5.</translation>
    </message>
    <message>
        <source>%1 and a drawn %2 make 21: the hand ends there.</source>
        <translation>%1 und die gezogene Karte %2 ergeben 21: Die Hand endet dort.</translation>
    </message>
    <message>
        <source>You split %1: the first ace takes %2, makes 21 and ends; the second takes %3, makes 21 and waits for %4. Each 21 returns %5: %6 in all, not a blackjack&apos;s %7 each.</source>
        <translation>Du teilst %1: Das erste Ass bekommt %2, ergibt 21 und endet; das zweite bekommt %3, ergibt 21 und wartet auf %4. Jede 21 zahlt %5 zurück: %6 insgesamt, nicht je %7 wie ein Blackjack.</translation>
    </message>
    <message>
        <source>A split: you split %1 (%2 staked); one hand makes 18, the other busts, and the dealer stands on 17. The first returns %3, the second nothing; %4.</source>
        <translation>Ein Split: Du teilst %1 (%2 gesetzt); eine Hand ergibt 18, die andere überkauft sich, und die Bank hält bei 17. Die erste zahlt %3 zurück, die zweite nichts; %4.</translation>
    </message>
    <message>
        <source>%1 is not a pair.</source>
        <translation>%1 ist kein Paar.</translation>
    </message>
    <message>
        <source>Dealt %1 and another eight after each split, you split four times; the fifth hand, a pair again, cannot be split.</source>
        <translation>Du bekommst %1 und nach jedem Teilen eine weitere Acht und teilst viermal; die fünfte Hand, wieder ein Paar, kann nicht geteilt werden.</translation>
    </message>
    <message>
        <source>Split %1, the first ace takes %2: you may hit it or double it.</source>
        <translation>Nach dem Teilen von %1 bekommt das erste Ass %2: Du darfst eine Karte nehmen oder verdoppeln.</translation>
    </message>
    <message>
        <source>%1 doubled with %2 is three sevens of hearts, but doubled: it returns %3, %4 × its %5.</source>
        <translation>%1, verdoppelt mit %2, sind drei Herz-Siebenen, aber verdoppelt: Die Hand zahlt %3 zurück, %4 × ihren Einsatz von %5.</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Deine Hand</translation>
    </message>
    <message>
        <source>%1 takes another card; %2 ends the hand.</source>
        <translation>%1 nimmt eine weitere Karte; %2 beendet die Hand.</translation>
    </message>
    <message>
        <source>%1, on any number of cards, doubles the hand&apos;s stake, takes exactly one more card and ends the hand.</source>
        <translation>%1 verdoppelt bei beliebig vielen Karten den Einsatz der Hand, nimmt genau eine weitere Karte und beendet die Hand.</translation>
    </message>
    <message>
        <source>A hand ends at once when a card you draw (by %1, %2 or a split) takes it to 21 or over. A later split hand is dealt its second card as it comes into play: if that makes 21, the hand waits for %3.</source>
        <translation>Eine Hand endet sofort, wenn eine gezogene Karte (durch %1, %2 oder einen Split) sie auf 21 oder darüber bringt. Eine spätere Split-Hand erhält ihre zweite Karte, wenn sie ins Spiel kommt: Ergibt das 21, wartet die Hand auf %3.</translation>
    </message>
    <message>
        <source>A pair, two cards of the same rank (two kings, not a king and a queen), may be split with %1: the cards become two hands, each with a bet of its own, played one after the other. A pair dealt again may be split again, up to %2 hands in a deal. Split aces are played like any other hand: you may hit and double them.</source>
        <translation>Ein Paar, zwei Karten desselben Rangs (zwei Könige, nicht König und Dame), kann mit %1 geteilt werden: Die Karten werden zu zwei Händen mit je eigenem Einsatz, die nacheinander gespielt werden. Ein erneut gegebenes Paar kann wieder geteilt werden, bis zu %2 Hände pro Runde. Geteilte Asse werden wie jede andere Hand gespielt: Du darfst Karten nehmen und verdoppeln.</translation>
    </message>
    <message>
        <source>A split hand of 21 on two cards is a 21, not a blackjack. Split hands and doubled hands are never bonus hands: their 21 returns %1 ×.</source>
        <translation>Eine geteilte Hand mit 21 aus zwei Karten ist eine 21, kein Blackjack. Geteilte und verdoppelte Hände sind nie Bonushände: Ihre 21 zahlt %1 × zurück.</translation>
    </message>
    <message>
        <source>You draw %1 to 21 against the dealer&apos;s %2 up, and the dealer turns %3: a blackjack. Your 21 returns %4; %5.</source>
        <translation>Du ziehst %1 zu 21 gegen die offene Karte %2 der Bank, und die Bank deckt %3 auf: ein Blackjack. Deine 21 zahlt %4 zurück; %5.</translation>
    </message>
    <message>
        <source>%1, a five-card 21, against the same blackjack returns the bonus, %2; %3.</source>
        <translation>%1, eine 21 mit fünf Karten, zahlt gegen denselben Blackjack den Bonus zurück, %2; %3.</translation>
    </message>
    <message>
        <source>Against %1 your first %2 ends the deal: the dealer&apos;s blackjack is found and you draw no card.</source>
        <translation>Gegen %1 beendet dein erster Zug (%2) die Runde: Der Blackjack der Bank wird entdeckt, und du ziehst keine Karte.</translation>
    </message>
    <message>
        <source>A player&apos;s 21 never loses</source>
        <translation>Eine 21 des Spielers verliert nie</translation>
    </message>
    <message>
        <source>A hand of 21 that is not a blackjack is never beaten, whatever the dealer holds, even a dealer&apos;s 21 or blackjack: an ordinary 21 returns %1 × its stake, a bonus hand the return of its row of the pay table (below; some return less than %1 ×), and the prize hand the prize. Your blackjack is paid at once and only ties a dealer&apos;s blackjack (the bet back). Behind an ace the dealer&apos;s blackjack is looked for before you act (below), so it can end the deal before you make 21.</source>
        <translation>Eine Hand mit 21, die kein Blackjack ist, wird nie geschlagen, was die Bank auch hält, selbst von einer 21 oder einem Blackjack der Bank: Eine gewöhnliche 21 zahlt %1 × ihren Einsatz zurück, eine Bonushand die Rückzahlung ihrer Zeile der Auszahlungstabelle (unten; manche zahlen weniger als %1 × zurück) und die Preishand den Preis. Dein Blackjack wird sofort ausgezahlt und spielt gegen einen Blackjack der Bank nur unentschieden (der Einsatz zurück). Liegt bei der Bank ein Ass offen, wird vor deinem Zug nach dem Blackjack der Bank gesehen (unten), daher kann er die Runde beenden, bevor du 21 erreichst.</translation>
    </message>
    <message>
        <source>You stand on 20 against %1: the dealer&apos;s blackjack ends the deal and takes the bet.</source>
        <translation>Du hältst bei 20 gegen %1: Der Blackjack der Bank beendet die Runde und nimmt den Einsatz.</translation>
    </message>
    <message>
        <source>Insurance against %1: you insure for %2 and the bet is lost, insurance returns %3; %4.</source>
        <translation>Versicherung gegen %1: Du versicherst für %2, und der Einsatz ist verloren, die Versicherung zahlt %3 zurück; %4.</translation>
    </message>
    <message>
        <source>Against %1 the %2 is lost and you play on: 20 against 20 returns %3; %4.</source>
        <translation>Gegen %1 gehen die %2 der Versicherung verloren, und du spielst weiter: 20 gegen 20 zahlt %3 zurück; %4.</translation>
    </message>
    <message>
        <source>At a bet of %1, insurance costs %2 from a balance of %3 and %4 from %5.</source>
        <translation>Bei einem Einsatz von %1 kostet die Versicherung %2 bei einem Guthaben von %3 und %4 bei %5.</translation>
    </message>
    <message>
        <source>Once you hit, insurance is no longer offered.</source>
        <translation>Sobald du eine Karte nimmst, wird keine Versicherung mehr angeboten.</translation>
    </message>
    <message>
        <source>You stand on 20 against the dealer&apos;s %1 up; the dealer turns %2 and the blackjack beats your 20.</source>
        <translation>Du hältst bei 20 gegen die offene Karte %1 der Bank; die Bank deckt %2 auf, und der Blackjack schlägt deine 20.</translation>
    </message>
    <message>
        <source>The dealer&apos;s ace: the peek and insurance</source>
        <translation>Das Ass der Bank: der Blick und die Versicherung</translation>
    </message>
    <message>
        <source>When the dealer&apos;s up card is an ace, the dealer looks for a blackjack before your first %1, %2, %3 or split. A blackjack ends the deal there and takes the bet.</source>
        <translation>Ist die offene Karte der Bank ein Ass, sieht die Bank vor deinem ersten Zug (%1, %2, %3 oder Teilen) nach einem Blackjack. Ein Blackjack beendet die Runde dort und nimmt den Einsatz.</translation>
    </message>
    <message>
        <source>Insurance is offered with the ace (%1) until your first action. It costs half the bet (%2 ×). If the dealer has a blackjack, insurance returns the bet (%3 ×) and the deal ends; if not, the half bet is lost and the deal goes on. With an odd bet the half is rounded together with your balance, so it may cost a credit more or less.</source>
        <translation>Die Versicherung wird beim Ass (%1) bis zu deiner ersten Aktion angeboten. Sie kostet den halben Einsatz (%2 ×). Hat die Bank einen Blackjack, zahlt die Versicherung den Einsatz zurück (%3 ×), und die Runde endet; wenn nicht, ist der halbe Einsatz verloren, und die Runde geht weiter. Bei einem ungeraden Einsatz wird die Hälfte zusammen mit deinem Guthaben gerundet, daher kann sie einen Credit mehr oder weniger kosten.</translation>
    </message>
    <message>
        <source>Against a jack, queen or king up the dealer does not look: a dealer&apos;s blackjack shows when the dealer plays and beats every hand but a 21.</source>
        <translation>Bei einem offenen Buben, einer Dame oder einem König sieht die Bank nicht nach: Ein Blackjack der Bank zeigt sich, wenn die Bank spielt, und schlägt jede Hand außer einer 21.</translation>
    </message>
    <message>
        <source>You surrender %1 against %2 up: it returns %3; %4.</source>
        <translation>Du gibst %1 gegen die offene Karte %2 auf: Das zahlt %3 zurück; %4.</translation>
    </message>
    <message>
        <source>Against %1 a surrender still returns %2.</source>
        <translation>Gegen %1 zahlt eine Aufgabe trotzdem %2 zurück.</translation>
    </message>
    <message>
        <source>After a hit, %1 is no longer offered.</source>
        <translation>Nach einer gezogenen Karte wird %1 nicht mehr angeboten.</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>%1 is offered on your first two cards until you hit, double down or split. It ends the hand and gives back half the bet (%2 at a bet of %3). It comes before the dealer&apos;s look for a blackjack: against an ace the half comes back even when the dealer has one.</source>
        <translation>%1 wird bei deinen ersten zwei Karten angeboten, bis du eine Karte nimmst, verdoppelst oder teilst. Es beendet die Hand und gibt den halben Einsatz zurück (%2 bei einem Einsatz von %3). Es kommt vor dem Blick der Bank nach einem Blackjack: Gegen ein Ass kommt die Hälfte auch dann zurück, wenn die Bank einen hat.</translation>
    </message>
    <message>
        <source>The dealer turns %1 to %2, a soft 17, draws %3 and stands on a hard 17.</source>
        <translation>Die Bank deckt %1 zu %2 auf, eine weiche 17, zieht %3 und hält bei einer harten 17.</translation>
    </message>
    <message>
        <source>With %1, a hard 17, the dealer draws nothing.</source>
        <translation>Mit %1, einer harten 17, zieht die Bank nichts.</translation>
    </message>
    <message>
        <source>Your only hand busts: the dealer draws nothing.</source>
        <translation>Deine einzige Hand überkauft sich: Die Bank zieht nichts.</translation>
    </message>
    <message>
        <source>You split %1 and both hands bust; the dealer still turns %2 and draws %3, busting with 25. Both hands return nothing.</source>
        <translation>Du teilst %1, und beide Hände überkaufen sich; die Bank deckt trotzdem %2 auf und zieht %3 und überkauft sich mit 25. Beide Hände zahlen nichts zurück.</translation>
    </message>
    <message>
        <source>You stand on 12, the dealer draws to 25: your 12 returns %1.</source>
        <translation>Du hältst bei 12, die Bank zieht bis 25: Deine 12 zahlt %1 zurück.</translation>
    </message>
    <message>
        <source>20 against 19 returns %1; 17 against 20 returns nothing.</source>
        <translation>20 gegen 19 zahlt %1 zurück; 17 gegen 20 zahlt nichts zurück.</translation>
    </message>
    <message>
        <source>18 against 18 returns %1.</source>
        <translation>18 gegen 18 zahlt %1 zurück.</translation>
    </message>
    <message>
        <source>The dealer&apos;s play and the settlement</source>
        <translation>Das Spiel der Bank und die Abrechnung</translation>
    </message>
    <message>
        <source>When your turn ends, the dealer turns the hole card, draws to %1 and on a soft %2, and stands on a hard %2 or more. The dealer draws nothing when your only hand has bust or been surrendered; after a split the dealer turns the hole card and draws even if every hand has bust.</source>
        <translation>Wenn dein Zug endet, deckt die Bank die verdeckte Karte auf, zieht bis %1 sowie bei einer weichen %2 und hält bei einer harten %2 oder mehr. Die Bank zieht nichts, wenn deine einzige Hand sich überkauft hat oder aufgegeben wurde; nach einem Split deckt die Bank die verdeckte Karte auf und zieht, selbst wenn jede Hand sich überkauft hat.</translation>
    </message>
    <message>
        <source>A hand that busts loses, even if the dealer busts too.</source>
        <translation>Eine überkaufte Hand verliert, auch wenn die Bank sich ebenfalls überkauft.</translation>
    </message>
    <message>
        <source>A dealer who busts loses to every other hand: %1 ×.</source>
        <translation>Überkauft sich die Bank, verliert sie gegen jede andere Hand: %1 ×.</translation>
    </message>
    <message>
        <source>A 21 wins: %1 ×, unless it is a bonus hand (below).</source>
        <translation>Eine 21 gewinnt: %1 ×, außer sie ist eine Bonushand (unten).</translation>
    </message>
    <message>
        <source>Equal totals push: %1 ×.</source>
        <translation>Gleiche Summen sind unentschieden: %1 ×.</translation>
    </message>
    <message>
        <source>Otherwise the higher total wins.</source>
        <translation>Sonst gewinnt die höhere Summe.</translation>
    </message>
    <message>
        <source>Hand of 21</source>
        <translation>Hand mit 21</translation>
    </message>
    <message>
        <source>Returns (stake included)</source>
        <translation>Rückzahlungen (inkl. Einsatz)</translation>
    </message>
    <message>
        <source>At a bet of %1</source>
        <translation>Bei einem Einsatz von %1</translation>
    </message>
    <message>
        <source>%1 × the bet</source>
        <translation>%1 × Einsatz</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 returns %3; %4.</source>
        <translation>Bei einem Einsatz von %1 zahlt %2 %3 zurück; %4.</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against the dealer&apos;s %3 returns %4.</source>
        <translation>Bei einem Einsatz von %1 zahlt %2 gegen %3 der Bank %4 zurück.</translation>
    </message>
    <message>
        <source>%1, against a dealer&apos;s seven up</source>
        <translation>%1, gegen eine offene Sieben der Bank</translation>
    </message>
    <message>
        <source>%1 at bets up to %2, %3 from %4</source>
        <translation>%1 bei Einsätzen bis %2, %3 ab %4</translation>
    </message>
    <message>
        <source>An ordinary 21 of three cards, %1, returns %2.</source>
        <translation>Eine gewöhnliche 21 aus drei Karten, %1, zahlt %2 zurück.</translation>
    </message>
    <message>
        <source>Less than an ordinary win: %1 return less than %2 × the bet, where the same 21 as an ordinary win would return %2 ×. The bonus still replaces the win.</source>
        <translation>Weniger als ein gewöhnlicher Gewinn: %1 zahlen weniger als %2 × den Einsatz zurück, wo dieselbe 21 als gewöhnlicher Gewinn %2 × zurückzahlen würde. Der Bonus ersetzt trotzdem den Gewinn.</translation>
    </message>
    <message>
        <source>The same as an ordinary win: %1.</source>
        <translation>Genauso viel wie ein gewöhnlicher Gewinn: %1.</translation>
    </message>
    <message>
        <source>More than an ordinary win: %1.</source>
        <translation>Mehr als ein gewöhnlicher Gewinn: %1.</translation>
    </message>
    <message>
        <source>Bonus hands</source>
        <translation>Bonushände</translation>
    </message>
    <message>
        <source>A 21 made in one of these ways by an unsplit, undoubled hand is paid from the bonus pay table instead of as an ordinary win: the bonus return replaces the %1 × of the win, it does not come on top of it. 6-7-8 and 7-7-7 are hands of exactly three cards; one suit means all hearts, all diamonds or all clubs, and spades have a row of their own.</source>
        <translation>Eine 21, die eine nicht geteilte, nicht verdoppelte Hand auf eine dieser Arten erreicht, wird nach der Bonus-Auszahlungstabelle statt als gewöhnlicher Gewinn ausgezahlt: Die Bonus-Rückzahlung ersetzt die %1 × des Gewinns, sie kommt nicht dazu. 6-7-8 und 7-7-7 sind Hände aus genau drei Karten; eine Farbe heißt alles Herz, alles Karo oder alles Kreuz, und Pik hat eine eigene Zeile.</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against the dealer&apos;s %3 up return %4; %5.</source>
        <translation>Bei einem Einsatz von %1 zahlen %2 gegen die offene Karte %3 der Bank %4 zurück; %5.</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against %3 return %4.</source>
        <translation>Bei einem Einsatz von %1 zahlen %2 gegen %3 %4 zurück.</translation>
    </message>
    <message>
        <source>%1 against the dealer&apos;s %2 up, the dealer drawing %3: no prize, the row&apos;s %4.</source>
        <translation>%1 gegen die offene Karte %2 der Bank, die Bank zieht %3: kein Preis, sondern die %4 der Zeile.</translation>
    </message>
    <message>
        <source>The prize: suited 7-7-7 against a seven</source>
        <translation>Der Preis: 7-7-7 in einer Farbe gegen eine Sieben</translation>
    </message>
    <message>
        <source>Three sevens of hearts, of diamonds or of clubs (one suit, not spades) on an unsplit, undoubled hand, while the dealer&apos;s up card is a seven of any suit, win a fixed prize in place of their %1 ×: %2 at bets of %3 to %4, %5 at %6 or more. Only the up card counts, not a seven the dealer draws later. Three sevens of spades return %7 × the bet, never the prize.</source>
        <translation>Drei Siebenen in Herz, Karo oder Kreuz (eine Farbe, nicht Pik) auf einer nicht geteilten, nicht verdoppelten Hand, während die offene Karte der Bank eine Sieben beliebiger Farbe ist, gewinnen statt ihrer %1 × einen festen Preis: %2 bei Einsätzen von %3 bis %4, %5 ab %6. Nur die offene Karte zählt, nicht eine Sieben, die die Bank später zieht. Drei Pik-Siebenen zahlen %7 × den Einsatz zurück, nie den Preis.</translation>
    </message>
    <message>
        <source>Alt+%1 %2</source>
        <translation>Alt+%1 %2</translation>
    </message>
    <message>
        <source>Alt+A About (and from it these rules)</source>
        <translation>Alt+B Über (und von dort diese Regeln)</translation>
    </message>
    <message>
        <source>Alt+T Statistics (your record of every deal)</source>
        <translation>Alt+S Statistik (deine Aufzeichnung jeder Runde)</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Alt with the underlined letter presses a button: %1. %2 have no letter: reach them with Tab.</source>
        <translation>Alt mit dem unterstrichenen Buchstaben drückt einen Knopf: %1. %2 haben keinen Buchstaben: Erreiche sie mit Tab.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab move between the controls; Enter or Space presses the button that has the focus.</source>
        <translation>Tab und Umschalt+Tab wechseln zwischen den Bedienelementen; Eingabe oder Leertaste drückt den Knopf, der den Fokus hat.</translation>
    </message>
    <message>
        <source>F1, while a hand is in play, shows the best play and what each action on offer is worth; Escape or the next button takes it away.</source>
        <translation>F1 zeigt, während eine Hand im Spiel ist, das beste Spiel und was jede angebotene Aktion wert ist; Escape oder der nächste Knopf blendet es aus.</translation>
    </message>
    <message>
        <source>F2 reads the whole table aloud (for screen readers).</source>
        <translation>F2 liest den ganzen Tisch vor (für Screenreader).</translation>
    </message>
    <message>
        <source>Alt+G Strategy (the best play of every hand at any bet, and the coach)</source>
        <translation>Alt+R Strategie (das beste Spiel jeder Hand bei jedem Einsatz, und der Coach)</translation>
    </message>
    <message>
        <source>F3 turns the coach on or off: while it is on, a play that is not the best is held back and the Coach window asks whether to make the best play instead.</source>
        <translation>F3 schaltet den Coach ein oder aus: Solange er an ist, wird ein Spielzug, der nicht der beste ist, zurückgehalten, und das Coach-Fenster fragt, ob stattdessen der beste Zug gemacht werden soll.</translation>
    </message>
</context>
<context>
    <name>cRulebookFormat</name>
    <message>
        <source>For example:</source>
        <translation>Zum Beispiel:</translation>
    </message>
</context>
<context>
    <name>cTableController</name>
    <message>
        <source>You don&apos;t have enough credits!  Time to hit the ATM!<byte value="xd"/>
<byte value="xd"/>
Please add some funds to your balance.</source>
        <translation>Du hast nicht genug Credits!  Zeit für den Geldautomaten!<byte value="xd"/>
<byte value="xd"/>
Lade dein Guthaben auf.</translation>
    </message>
    <message>
        <source>Your balance is at the table&apos;s limit of %1 credits, so %2 credits of this deal&apos;s return could not be added to it.</source>
        <translation>Dein Guthaben ist an der Tischgrenze von %1 Credits, daher konnten %2 Credits der Rückzahlung dieser Runde nicht gutgeschrieben werden.</translation>
    </message>
    <message>
        <source>Your balance could not be saved, so the game stays open.<byte value="xd"/>
<byte value="xd"/>
Check that your settings folder can be written to, then Cash Out again.</source>
        <translation>Dein Guthaben konnte nicht gespeichert werden, daher bleibt das Spiel geöffnet.<byte value="xd"/>
<byte value="xd"/>
Prüfe, ob dein Einstellungsordner beschreibbar ist, und zahle dann erneut aus.</translation>
    </message>
</context>
<context>
    <name>cTableNarrator</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>Balance %1.</source>
        <translation>Guthaben %1.</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>%1 Pik</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>%1 Herz</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>%1 Karo</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>%1 Kreuz</translation>
    </message>
    <message>
        <source>6-7-8</source>
        <translation>6-7-8</translation>
    </message>
    <message>
        <source>6-7-8 of spades</source>
        <translation>6-7-8 in Pik</translation>
    </message>
    <message>
        <source>suited 6-7-8</source>
        <translation>6-7-8 in einer Farbe</translation>
    </message>
    <message>
        <source>7-7-7</source>
        <translation>7-7-7</translation>
    </message>
    <message>
        <source>7-7-7 of spades</source>
        <translation>7-7-7 in Pik</translation>
    </message>
    <message>
        <source>suited 7-7-7</source>
        <translation>7-7-7 in einer Farbe</translation>
    </message>
    <message>
        <source>five-card 21</source>
        <translation>21 mit fünf Karten</translation>
    </message>
    <message>
        <source>six-card 21</source>
        <translation>21 mit sechs Karten</translation>
    </message>
    <message>
        <source>seven or more card 21</source>
        <translation>21 mit sieben oder mehr Karten</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>On offer: %1.</source>
        <translation>Angeboten: %1.</translation>
    </message>
    <message>
        <source>Bet %1.</source>
        <translation>Einsatz %1.</translation>
    </message>
    <message>
        <source>Shoe reshuffled.</source>
        <translation>Schuh neu gemischt.</translation>
    </message>
    <message>
        <source>You have %1: blackjack!</source>
        <translation>Du hast %1: Blackjack!</translation>
    </message>
    <message>
        <source>You have %1, %2.</source>
        <translation>Du hast %1, %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Die Bank zeigt %1.</translation>
    </message>
    <message>
        <source>Dealer had %1.</source>
        <translation>Die Bank hatte %1.</translation>
    </message>
    <message>
        <source>Blackjack returns %1.</source>
        <translation>Blackjack zahlt %1 zurück.</translation>
    </message>
    <message>
        <source>Dealer has %1, blackjack too: your bet back, %2.</source>
        <translation>Die Bank hat %1, ebenfalls Blackjack: dein Einsatz zurück, %2.</translation>
    </message>
    <message>
        <source>Insurance taken, bet %1.</source>
        <translation>Versicherung genommen, Einsatz %1.</translation>
    </message>
    <message>
        <source>Dealer has no blackjack.</source>
        <translation>Die Bank hat keinen Blackjack.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Busted.</source>
        <translation>Überkauft.</translation>
    </message>
    <message>
        <source>Doubled down, bet %1.</source>
        <translation>Verdoppelt, Einsatz %1.</translation>
    </message>
    <message>
        <source>Split. %1: %2, %3.</source>
        <translation>Geteilt. %1: %2, %3.</translation>
    </message>
    <message>
        <source>%1 stands on %2.</source>
        <translation>%1 hält bei %2.</translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <translation>%1: %2, %3.</translation>
    </message>
    <message>
        <source>Dealer has %1, %2.</source>
        <translation>Die Bank hat %1, %2.</translation>
    </message>
    <message>
        <source>Draws %1, %2.</source>
        <translation>Zieht %1, %2.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>Die Bank überkauft sich.</translation>
    </message>
    <message>
        <source>Dealer stands on %1.</source>
        <translation>Die Bank hält bei %1.</translation>
    </message>
    <message>
        <source>Dealer has blackjack, %1.</source>
        <translation>Die Bank hat Blackjack, %1.</translation>
    </message>
    <message>
        <source>Insurance returns %1.</source>
        <translation>Versicherung zahlt %1 zurück.</translation>
    </message>
    <message>
        <source>%1 wins, %2 back.</source>
        <translation>%1 gewinnt, %2 zurück.</translation>
    </message>
    <message>
        <source>You win, %1 back.</source>
        <translation>Du gewinnst, %1 zurück.</translation>
    </message>
    <message>
        <source>%1 pushes, %2 back.</source>
        <translation>%1 unentschieden, %2 zurück.</translation>
    </message>
    <message>
        <source>Push, %1 back.</source>
        <translation>Unentschieden, %1 zurück.</translation>
    </message>
    <message>
        <source>%1 loses.</source>
        <translation>%1 verliert.</translation>
    </message>
    <message>
        <source>You lose.</source>
        <translation>Du verlierst.</translation>
    </message>
    <message>
        <source>Bonus hand: %1, returns %2.</source>
        <translation>Bonushand: %1, zahlt %2 zurück.</translation>
    </message>
    <message>
        <source>Prize! %1 against the dealer&apos;s seven returns %2.</source>
        <translation>Preis! %1 gegen die Sieben der Bank zahlt %2 zurück.</translation>
    </message>
    <message>
        <source>%1 busted.</source>
        <translation>%1 überkauft.</translation>
    </message>
    <message>
        <source>Surrendered, %1 back.</source>
        <translation>Aufgegeben, %1 zurück.</translation>
    </message>
    <message>
        <source>Between deals. Bet %1. Balance %2.</source>
        <translation>Zwischen den Runden. Einsatz %1. Guthaben %2.</translation>
    </message>
    <message>
        <source>%1 stood on %2.</source>
        <translation>%1 hielt bei %2.</translation>
    </message>
    <message>
        <source>1 split hand waiting.</source>
        <translation>1 Split-Hand wartet.</translation>
    </message>
    <message>
        <source>%1 split hands waiting.</source>
        <translation>%1 Split-Hände warten.</translation>
    </message>
    <message>
        <source>Bet %1. Balance %2.</source>
        <translation>Einsatz %1. Guthaben %2.</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Verdoppeln</translation>
    </message>
</context>
<context>
    <name>cTablePainter</name>
    <message>
        <source>DEALER HAS</source>
        <translation>BANK HAT</translation>
    </message>
    <message>
        <source>YOU HAVE</source>
        <translation>DU HAST</translation>
    </message>
    <message>
        <source>BET:</source>
        <translation>SATZ:</translation>
    </message>
    <message>
        <source>LAST WIN:</source>
        <translation>GEWINN:</translation>
    </message>
    <message>
        <source>BALANCE:</source>
        <translation>KONTO:</translation>
    </message>
    <message>
        <source>PLAY SOUNDS:</source>
        <translation>TON:</translation>
    </message>
    <message>
        <source>Bonus Hands</source>
        <translation>Bonushände</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Blackjack returns %1 × bet, but ties a dealer blackjack.</source>
        <translation>Blackjack zahlt %1 × Einsatz, gegen Blackjack der Bank nur Remis.</translation>
    </message>
    <message>
        <source>%1 credits on bets of %2-%3, %4 on bets of %5 or more.</source>
        <translation>%1 Credits bei Einsätzen von %2-%3, %4 bei Einsätzen ab %5.</translation>
    </message>
    <message>
        <source>+ + / -- -- - Raise or lower your bet by %1</source>
        <translation>+ + / -- -- - Einsatz um %1 erhöhen oder senken</translation>
    </message>
    <message>
        <source>What&apos;s different in Tanvaro:</source>
        <translation>Was in Tanvaro anders ist:</translation>
    </message>
    <message>
        <source>There are no 10s in the deck!</source>
        <translation>Es gibt keine Zehnen im Deck!</translation>
    </message>
    <message>
        <source>A player&apos;s 21 never loses.</source>
        <translation>Eine 21 des Spielers verliert nie.</translation>
    </message>
    <message>
        <source>Player may double on any number of cards.</source>
        <translation>Verdoppeln ist bei beliebig vielen Karten erlaubt.</translation>
    </message>
    <message>
        <source>Player may hit and double down after splitting aces</source>
        <translation>Nach dem Teilen von Assen darf man Karten nehmen und verdoppeln</translation>
    </message>
    <message>
        <source>Bonus hands, paid in place of the win!  (see Rules…)</source>
        <translation>Bonushände, ausgezahlt statt des Gewinns!  (siehe Regeln…)</translation>
    </message>
    <message>
        <source>Suited 7-7-7 (not spades) vs a dealer&apos;s seven up returns</source>
        <translation>7-7-7 in einer Farbe (nicht Pik) gegen eine offene Sieben der Bank zahlt</translation>
    </message>
    <message>
        <source>Dealer Hits Soft 17!</source>
        <translation>Die Bank zieht bei weicher 17!</translation>
    </message>
    <message>
        <source>Basic Button Functions:</source>
        <translation>Die wichtigsten Knöpfe:</translation>
    </message>
    <message>
        <source>Hit - The current hand gets another card</source>
        <translation>Karte - Die aktuelle Hand bekommt eine weitere Karte</translation>
    </message>
    <message>
        <source>Stand - Stop adding cards to the current hand</source>
        <translation>Halten - Keine weiteren Karten für die aktuelle Hand</translation>
    </message>
    <message>
        <source>Surrender - Take back half your bet and forfeit the hand</source>
        <translation>Aufgeben - Halben Einsatz zurücknehmen und die Hand aufgeben</translation>
    </message>
    <message>
        <source>Double Down - Double your bet, and add only ONE card to the hand</source>
        <translation>Verdoppeln - Einsatz verdoppeln und nur EINE Karte dazunehmen</translation>
    </message>
    <message>
        <source>Click on the CASH OUT button to save the game and Quit</source>
        <translation>Klicke auf AUSZAHLEN, um das Spiel zu speichern und zu beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Rules…</source>
        <translation>&amp;Regeln…</translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>Stand</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>no insurance</source>
        <translation>keine Versicherung</translation>
    </message>
    <message>
        <source>%1 is best here. %2 gives up %3 credits of your bet of %4: %2 %5, %6 %7.</source>
        <translation>%1 ist hier am besten. %2 verschenkt %3 Credits bei deinem Einsatz von %4: %2 %5, %6 %7.</translation>
    </message>
    <message>
        <source>%1 instead</source>
        <translation>Stattdessen %1</translation>
    </message>
    <message>
        <source>%1 anyway</source>
        <translation>Trotzdem %1</translation>
    </message>
</context>
<context>
    <name>frmPractise</name>
    <message>
        <source>Practise</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>&amp;What to practise:</source>
        <translation>Ü&amp;bungsbereich:</translation>
    </message>
    <message>
        <source>What to practise</source>
        <translation>Übungsbereich</translation>
    </message>
    <message>
        <source>&amp;Deals:</source>
        <translation>&amp;Runden:</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
</context>
<context>
    <name>frmResetBalance</name>
    <message>
        <source>Um... try entering a number!</source>
        <translation>Äh... gib doch eine Zahl ein!</translation>
    </message>
    <message>
        <source>     Think positive!     <byte value="xd"/>
<byte value="xd"/>
Start with a positive number!</source>
        <translation>     Denk positiv!     <byte value="xd"/>
<byte value="xd"/>
Beginne mit einer positiven Zahl!</translation>
    </message>
    <message>
        <source>That is more than the table can hold!<byte value="xd"/>
<byte value="xd"/>
Enter a balance of %1 or less.</source>
        <translation>Das ist mehr, als der Tisch fassen kann!<byte value="xd"/>
<byte value="xd"/>
Gib ein Guthaben von höchstens %1 ein.</translation>
    </message>
    <message>
        <source>Your new balance could not be saved.<byte value="xd"/>
<byte value="xd"/>
Check that your settings folder can be written to, then try again.</source>
        <translation>Dein neues Guthaben konnte nicht gespeichert werden.<byte value="xd"/>
<byte value="xd"/>
Prüfe, ob dein Einstellungsordner beschreibbar ist, und versuche es erneut.</translation>
    </message>
    <message>
        <source>Reset Balance</source>
        <translation>Guthaben neu setzen</translation>
    </message>
    <message>
        <source>Enter your new balance:</source>
        <translation>Neues Guthaben eingeben:</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Neues Guthaben</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmRules</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Balance after each deal</source>
        <translation>Guthaben nach jeder Runde</translation>
    </message>
    <message>
        <source>&amp;Reset statistics…</source>
        <translation>Statistik &amp;zurücksetzen…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>What best play gives at each bet cannot be read from %1 (%2), so the figures of best play and luck are not shown. Reinstalling the game puts the file back.</source>
        <translation>Was das beste Spiel bei jedem Einsatz bringt, kann nicht aus %1 gelesen werden (%2), daher werden die Werte für bestes Spiel und Glück nicht angezeigt. Eine Neuinstallation des Spiels stellt die Datei wieder her.</translation>
    </message>
    <message>
        <source>Deals played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Pushed</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Surrendered</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Blackjacks</source>
        <translation>Blackjacks</translation>
    </message>
    <message>
        <source>Bonus hands</source>
        <translation>Bonushände</translation>
    </message>
    <message>
        <source>  </source>
        <translation>  </translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Gesetzte Credits</translation>
    </message>
    <message>
        <source>Credits returned</source>
        <translation>Zurückgezahlte Credits</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Credits bet</source>
        <translation>Eingesetzte Credits</translation>
    </message>
    <message>
        <source>Return per credit bet</source>
        <translation>Rückzahlung je eingesetztem Credit</translation>
    </message>
    <message>
        <source>Expected return, best play</source>
        <translation>Erwartete Rückzahlung, bestes Spiel</translation>
    </message>
    <message>
        <source>Expected net, best play</source>
        <translation>Erwartetes Netto, bestes Spiel</translation>
    </message>
    <message>
        <source>Best-play decisions</source>
        <translation>Entscheidungen nach bestem Spiel</translation>
    </message>
    <message>
        <source>Credits given up by other plays</source>
        <translation>Durch andere Züge verschenkte Credits</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Typical luck</source>
        <translation>Typisches Glück</translation>
    </message>
    <message>
        <source>± %1</source>
        <translation>± %1</translation>
    </message>
    <message>
        <source>gave up nothing</source>
        <translation>kosteten nichts</translation>
    </message>
    <message>
        <source>gave up %1</source>
        <translation>kosteten %1</translation>
    </message>
    <message>
        <source>luck added nothing</source>
        <translation>das Glück brachte nichts</translation>
    </message>
    <message>
        <source>luck added %1</source>
        <translation>das Glück brachte %1</translation>
    </message>
    <message>
        <source>luck took away %1</source>
        <translation>das Glück nahm %1</translation>
    </message>
    <message>
        <source>Best play would have expected %1 credits; your decisions %2; %3: a net of %4.</source>
        <translation>Beim besten Spiel wären %1 Credits zu erwarten gewesen; deine Entscheidungen %2; %3: netto %4.</translation>
    </message>
    <message>
        <source>Your record cannot be written: All time shows this session only.</source>
        <translation>Deine Aufzeichnung kann nicht geschrieben werden: Gesamt zeigt nur diese Sitzung.</translation>
    </message>
    <message>
        <source>This record was written by a newer version of Tanvaro: it is shown, but this session&apos;s deals are not added to it.</source>
        <translation>Diese Aufzeichnung wurde von einer neueren Version von Tanvaro geschrieben: Sie wird angezeigt, aber die Runden dieser Sitzung werden nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Balance after each of %1 deals and resets: first %2, last %3, lowest %4, highest %5.</source>
        <translation>Guthaben nach jeder von %1 Runden und Rücksetzungen: erstes %2, letztes %3, niedrigstes %4, höchstes %5.</translation>
    </message>
    <message>
        <source>No deals recorded yet.</source>
        <translation>Noch keine Runden aufgezeichnet.</translation>
    </message>
    <message>
        <source>Working out the figures…</source>
        <translation>Die Zahlen werden ermittelt…</translation>
    </message>
    <message>
        <source>Writing the export…</source>
        <translation>Der Export wird geschrieben…</translation>
    </message>
    <message>
        <source>Reset statistics?

Every recorded deal (%1 in all) and the balance chart will be deleted for good. Your balance stays as it is.</source>
        <translation>Statistik zurücksetzen?

Jede aufgezeichnete Runde (insgesamt %1) und der Guthabenverlauf werden endgültig gelöscht. Dein Guthaben bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1</source>
        <translation>Die Statistik konnte nicht zurückgesetzt werden.

%1</translation>
    </message>
    <message>
        <source>The record could not be exported to %1.

%2</source>
        <translation>Die Aufzeichnung konnte nicht nach %1 exportiert werden.

%2</translation>
    </message>
    <message>
        <source>Costliest decisions of</source>
        <translation>Teuerste Entscheidungen aus</translation>
    </message>
    <message>
        <source>Costliest decisions</source>
        <translation>Teuerste Entscheidungen</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Deine Karten</translation>
    </message>
    <message>
        <source>Dealer shows</source>
        <translation>Bank zeigt</translation>
    </message>
    <message>
        <source>You played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Verschenkt</translation>
    </message>
    <message>
        <source>&amp;Deal again</source>
        <translation>E&amp;rneut geben</translation>
    </message>
    <message>
        <source>&amp;Practise…</source>
        <translation>Ü&amp;ben…</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 von %2, %3</translation>
    </message>
    <message>
        <source>The balance chart cannot be shown: %1. Reinstalling the game puts it back.</source>
        <translation>Der Verlauf des Guthabens kann nicht gezeigt werden: %1. Eine Neuinstallation des Spiels stellt ihn wieder her.</translation>
    </message>
</context>
<context>
    <name>frmStrategy</name>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>&amp;Bet:</source>
        <translation>&amp;Einsatz:</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>J/Q/K</source>
        <translation>B/D/K</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hard totals</source>
        <translation>Harte Summen</translation>
    </message>
    <message>
        <source>Soft hands</source>
        <translation>Weiche Hände</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>&amp;Coach me</source>
        <translation>&amp;Coach an</translation>
    </message>
    <message>
        <source>Stops a play that is not the best before it is made</source>
        <translation>Hält einen Zug, der nicht der beste ist, auf, bevor er gemacht wird</translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The strategy charts cannot be shown: the file %1 cannot be used (%2). Reinstalling the game puts it back.</source>
        <translation>Die Strategietabellen können nicht angezeigt werden: Die Datei %1 ist nicht verwendbar (%2). Eine Neuinstallation des Spiels stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Hard %1</source>
        <translation>Hart %1</translation>
    </message>
    <message>
        <source>Soft A,%1</source>
        <translation>Weich A,%1</translation>
    </message>
    <message>
        <source>J,J / Q,Q / K,K</source>
        <translation>B,B / D,D / K,K</translation>
    </message>
    <message>
        <source>%1,%1</source>
        <translation>%1,%1</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>H</source>
        <translation>K</translation>
    </message>
    <message>
        <source>S</source>
        <translation>H</translation>
    </message>
    <message>
        <source>D</source>
        <translation>V</translation>
    </message>
    <message>
        <source>P</source>
        <translation>T</translation>
    </message>
    <message>
        <source>R</source>
        <translation>G</translation>
    </message>
    <message>
        <source>%1, else %2</source>
        <translation>%1, sonst %2</translation>
    </message>
    <message>
        <source>of mixed suits</source>
        <translation>in gemischten Farben</translation>
    </message>
    <message>
        <source>of one suit, not spades</source>
        <translation>in einer Farbe, nicht Pik</translation>
    </message>
    <message>
        <source>of spades</source>
        <translation>in Pik</translation>
    </message>
    <message>
        <source>%1 against %2: %3</source>
        <translation>%1 gegen %2: %3</translation>
    </message>
    <message>
        <source>; some cards play otherwise, see the notes</source>
        <translation>; manche Karten spielen sich anders, siehe Hinweise</translation>
    </message>
    <message>
        <source>; at a bet of %1: %2</source>
        <translation>; bei einem Einsatz von %1: %2</translation>
    </message>
    <message>
        <source>H Hit, S Stand, D Double, P Split, R/x Surrender, else x (a split hand cannot surrender). * some cards of the hand play otherwise. • differs from a bet of %1.</source>
        <translation>K Karte, H Halten, V Verdoppeln, T Teilen, G/x Aufgeben, sonst x (eine Split-Hand kann nicht aufgeben). * manche Karten der Hand spielen sich anders. • weicht vom Einsatz %1 ab.</translation>
    </message>
    <message>
        <source>Where the cards matter, not only the total</source>
        <translation>Wo die Karten zählen, nicht nur die Summe</translation>
    </message>
    <message>
        <source>%1 against %2: %3, not %4 as its row; %5 credits better</source>
        <translation>%1 gegen %2: %3, nicht %4 wie in ihrer Zeile; %5 Credits besser</translation>
    </message>
    <message>
        <source>Where these rules part from the familiar chart</source>
        <translation>Wo diese Regeln von der bekannten Tabelle abweichen</translation>
    </message>
    <message>
        <source>%1 against %2: %3, where the familiar chart says %4; %5 credits better</source>
        <translation>%1 gegen %2: %3, wo die bekannte Tabelle %4 sagt; %5 Credits besser</translation>
    </message>
    <message>
        <source>Credits are the expected net of a hand at a bet of %1, per the analysis of these rules.</source>
        <translation>Credits sind der erwartete Nettogewinn einer Hand bei einem Einsatz von %1, laut Analyse dieser Regeln.</translation>
    </message>
    <message>
        <source>The hand in play has no cell in the charts.</source>
        <translation>Die Hand im Spiel hat kein Feld in den Tabellen.</translation>
    </message>
    <message>
        <source>Your hand: %1.</source>
        <translation>Deine Hand: %1.</translation>
    </message>
    <message>
        <source>Strategy at a bet of %1</source>
        <translation>Strategie bei einem Einsatz von %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>strategy-%1.pdf</source>
        <translation>strategie-%1.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The charts could not be saved as %1: %2.</source>
        <translation>Die Tabellen konnten nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The charts could not be saved as %1.</source>
        <translation>Die Tabellen konnten nicht als %1 gespeichert werden.</translation>
    </message>
</context>
</TS>
