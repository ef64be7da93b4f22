<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <source>Coach on</source>
        <translation>Coach activé</translation>
    </message>
    <message>
        <source>Coach off</source>
        <translation>Coach désactivé</translation>
    </message>
    <message>
        <source>Split hand %1 total</source>
        <translation>Total de la main partagée %1</translation>
    </message>
    <message>
        <source>Tanvaro cannot start: a picture it needs is missing or cannot be read.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Reinstalling the game puts it back.</source>
        <translation>Tanvaro ne peut pas démarrer : une image nécessaire est absente ou illisible.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Réinstaller le jeu la remet en place.</translation>
    </message>
    <message>
        <source>empty card place</source>
        <translation>emplacement de carte vide</translation>
    </message>
    <message>
        <source>card</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>carte face cachée</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>No blackjack</source>
        <translation>Pas de blackjack</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Abandon</translation>
    </message>
    <message>
        <source>Busted</source>
        <translation>Dépassé</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus : %1</translation>
    </message>
    <message>
        <source>Bonus: suited 7-7-7 against the dealer&apos;s seven</source>
        <translation>Bonus : 7-7-7 assortis contre le sept du croupier</translation>
    </message>
    <message>
        <source>Split hand %1</source>
        <translation>Main partagée %1</translation>
    </message>
    <message>
        <source>Split hand %1: %2</source>
        <translation>Main partagée %1 : %2</translation>
    </message>
    <message>
        <source>Dealer speed: %1</source>
        <translation>Vitesse du croupier : %1</translation>
    </message>
    <message>
        <source>&amp;Leave practice</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>0 - Mute</source>
        <translation>0 - Muet</translation>
    </message>
    <message>
        <source>1 - Little</source>
        <translation>1 - Rare</translation>
    </message>
    <message>
        <source>2 - A Bit</source>
        <translation>2 - Un peu</translation>
    </message>
    <message>
        <source>3 - Some</source>
        <translation>3 - Assez</translation>
    </message>
    <message>
        <source>4 - More</source>
        <translation>4 - Plus</translation>
    </message>
    <message>
        <source>5 - Always!</source>
        <translation>5 - Toujours</translation>
    </message>
</context>
<context>
    <name>TableControls</name>
    <message>
        <source>Split Hands:</source>
        <translation>Partages :</translation>
    </message>
    <message>
        <source>Shoe %: </source>
        <translation>Sabot %: </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Tirer</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>&amp;Rester</translation>
    </message>
    <message>
        <source>&amp;Double Down</source>
        <translation>&amp;Doubler</translation>
    </message>
    <message>
        <source>S&amp;urrender</source>
        <translation>A&amp;bandon</translation>
    </message>
    <message>
        <source>Sp&amp;lit pair?</source>
        <translation>&amp;Partager?</translation>
    </message>
    <message>
        <source>&amp;Insurance?</source>
        <translation>&amp;Assurance?</translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation>&amp;Encaisser</translation>
    </message>
    <message>
        <source>&amp;Reset Balance</source>
        <translation>&amp;Nouveau solde</translation>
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
        <translation>Dépassé</translation>
    </message>
    <message>
        <source>Win! %1</source>
        <translation>Gagné ! %1</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Busted!</source>
        <translation>Dépassé !</translation>
    </message>
    <message>
        <source>Remaining Shoe %: %1</source>
        <translation>Sabot restant %: %1</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Cartes du croupier</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Vos cartes</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Total du croupier</translation>
    </message>
    <message>
        <source>Your total</source>
        <translation>Votre total</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Last win</source>
        <translation>Dernier gain</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>5 - Always!</source>
        <translation>5 - Toujours</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Bonus pay table</source>
        <translation>Table des bonus</translation>
    </message>
    <message>
        <source>Shoe remaining</source>
        <translation>Reste du sabot</translation>
    </message>
    <message>
        <source>Forfeit your hand in return for half your bet</source>
        <translation>Abandonnez votre main et récupérez la moitié de votre mise</translation>
    </message>
    <message>
        <source>Press this button to split your hand into two separate hands!</source>
        <translation>Cliquez ici pour partager votre main en deux mains distinctes !</translation>
    </message>
    <message>
        <source>Bet that the Dealer has Blackjack</source>
        <translation>Pariez que le croupier a un blackjack</translation>
    </message>
    <message>
        <source>Bet up</source>
        <translation>Augmenter la mise</translation>
    </message>
    <message>
        <source>Bet size</source>
        <translation>Montant de la mise</translation>
    </message>
    <message>
        <source>Bet down</source>
        <translation>Baisser la mise</translation>
    </message>
    <message>
        <source>Changes how fast the dealer draws</source>
        <translation>Règle la vitesse à laquelle le croupier tire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>Statis&amp;tics</source>
        <translation>&amp;Stats</translation>
    </message>
    <message>
        <source>Shows how your play has gone, deal by deal</source>
        <translation>Montre le déroulement de votre jeu, donne par donne</translation>
    </message>
    <message>
        <source>Strate&amp;gy</source>
        <translation>Straté&amp;gie</translation>
    </message>
    <message>
        <source>Shows the best play of every hand at any bet</source>
        <translation>Montre le meilleur coup pour chaque main, à toute mise</translation>
    </message>
</context>
<context>
    <name>cAccessibleValueBox</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>cCardManager</name>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a readable picture (%1)</source>
        <translation>image illisible (%1)</translation>
    </message>
    <message>
        <source>the picture could not be converted for display</source>
        <translation>l&apos;image n&apos;a pas pu être convertie pour l&apos;affichage</translation>
    </message>
</context>
<context>
    <name>cChartLoader</name>
    <message>
        <source>%1 is missing from %2</source>
        <translation>%1 manque dans %2</translation>
    </message>
</context>
<context>
    <name>cDealHistory</name>
    <message>
        <source>Your record of deals cannot be written to %1 (%2).

The game plays on; Statistics shows this session only.</source>
        <translation>L&apos;historique de vos donnes ne peut pas être écrit dans %1 (%2).

Le jeu continue ; les Statistiques ne montrent que cette session.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>Your record of deals at %1 was written by a newer version of Tanvaro.

Statistics shows it, but this version adds nothing to it: this session&apos;s deals are not kept.</source>
        <translation>Votre historique de donnes dans %1 a été écrit par une version plus récente de Tanvaro.

Les Statistiques l&apos;affichent, mais cette version n&apos;y ajoute rien : les donnes de cette session ne sont pas conservées.</translation>
    </message>
    <message>
        <source>it is damaged (%1) and cannot be moved aside</source>
        <translation>il est endommagé (%1) et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>Your record of deals was damaged (%1).

It has been kept as %2, and a new record has been started.</source>
        <translation>Votre historique de donnes était endommagé (%1).

Il a été conservé sous %2 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The record was written by a newer version of Tanvaro, which this version does not change.</source>
        <translation>L&apos;historique a été écrit par une version plus récente de Tanvaro, que cette version ne modifie pas.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
</context>
<context>
    <name>cHintBubble</name>
    <message>
        <source>Expected net per credit of the hand&apos;s bet</source>
        <translation>Gain net attendu par crédit misé sur la main</translation>
    </message>
    <message>
        <source>Working it out…</source>
        <translation>Calcul en cours…</translation>
    </message>
</context>
<context>
    <name>cHintWording</name>
    <message>
        <source>Stand</source>
        <extracomment>The hint&apos;s action: take no more cards.</extracomment>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>The hint&apos;s action: take another card.</extracomment>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Double</source>
        <extracomment>The hint&apos;s action: double down.</extracomment>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Split</source>
        <extracomment>The hint&apos;s action: split a pair.</extracomment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Surrender</source>
        <extracomment>The hint&apos;s action: give up the hand for half the bet.</extracomment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <extracomment>The F1 hint&apos;s first line: the best play for this hand.</extracomment>
        <translation>Meilleur : %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An action of the hint and its expected net, as &quot;Hit −0.35&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <extracomment>Insurance in the hint, with its expected net.</extracomment>
        <translation>Assurance %1</translation>
    </message>
</context>
<context>
    <name>cPayTableWording</name>
    <message>
        <source>returns %1</source>
        <extracomment>A row of the pay table: what a bonus hand returns; %1 is the amount, as &quot;3 × bet&quot;.</extracomment>
        <translation>rend %1</translation>
    </message>
    <message>
        <source>%1 × bet</source>
        <translation>%1 × la mise</translation>
    </message>
    <message>
        <source>%1, returns %2 times the bet.</source>
        <extracomment>The pay table&apos;s row read aloud, after a hand&apos;s name that holds a comma.</extracomment>
        <translation>%1, rend %2 fois la mise.</translation>
    </message>
    <message>
        <source>%1 returns %2 times the bet.</source>
        <extracomment>The pay table&apos;s row read aloud: &quot;Spades 6-7-8 or 7-7-7 returns 3 times the bet.&quot;</extracomment>
        <translation>%1 rend %2 fois la mise.</translation>
    </message>
    <message>
        <source>Suited 7-7-7, not spades, dealer 7 up</source>
        <extracomment>The pay table&apos;s prize row: three suited sevens (hearts, diamonds or clubs) against the dealer&apos;s seven.</extracomment>
        <translation>7-7-7 assortis, hors pique, croupier à 7</translation>
    </message>
    <message>
        <source>returns %1, or %2 at bets of %3+</source>
        <extracomment>The prize row&apos;s return: %1 and %2 are amounts of credits, %3 the least bet of the larger.</extracomment>
        <translation>rend %1, ou %2 dès %3 de mise</translation>
    </message>
    <message>
        <source>Suited 7-7-7, not spades, against a dealer&apos;s 7 up returns %1 credits, or %2 at bets of %3 or more.</source>
        <extracomment>The prize row read aloud.</extracomment>
        <translation>7-7-7 assortis, hors pique, contre un 7 visible du croupier rend %1 crédits, ou %2 pour une mise de %3 ou plus.</translation>
    </message>
    <message>
        <source>Spades 6-7-8 or 7-7-7</source>
        <translation>6-7-8 ou 7-7-7 de pique</translation>
    </message>
    <message>
        <source>Suited 6-7-8 or 7-7-7, not spades</source>
        <translation>6-7-8 ou 7-7-7 assortis, hors pique</translation>
    </message>
    <message>
        <source>Mixed 6-7-8 or 7-7-7</source>
        <translation>6-7-8 ou 7-7-7 mélangés</translation>
    </message>
    <message>
        <source>6-card 21</source>
        <translation>21 à 6 cartes</translation>
    </message>
    <message>
        <source>7 or more card 21</source>
        <translation>21 à 7 cartes ou plus</translation>
    </message>
    <message>
        <source>5-card 21</source>
        <translation>21 à 5 cartes</translation>
    </message>
</context>
<context>
    <name>cPracticeWording</name>
    <message>
        <source>Hit</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Abandon</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>Sans assurance</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non enregistré</translation>
    </message>
    <message>
        <source>My costliest positions</source>
        <translation>Mes positions les plus coûteuses</translation>
    </message>
    <message>
        <source>Hard 12 to 16 against 2 to 6</source>
        <translation>12 à 16 durs contre 2 à 6</translation>
    </message>
    <message>
        <source>Soft hands</source>
        <translation>Mains souples</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Surrender spots</source>
        <translation>Situations d&apos;abandon</translation>
    </message>
    <message>
        <source>Where these rules part from the familiar chart</source>
        <translation>Où ces règles s&apos;écartent du tableau habituel</translation>
    </message>
    <message>
        <source>A deal dealt again</source>
        <translation>Une donne redistribuée</translation>
    </message>
    <message>
        <source>%1, bet %2: %3 against %4, you played %5, best was %6, %7 credits given up</source>
        <translation>%1, mise %2 : %3 contre %4, vous avez joué %5, le meilleur choix était %6, %7 crédits perdus</translation>
    </message>
    <message>
        <source>This deal was recorded before the game kept each deal&apos;s next cards, so it cannot be dealt again.</source>
        <translation>Cette donne a été enregistrée avant que le jeu ne conserve les cartes suivantes de chaque donne : elle ne peut donc pas être redistribuée.</translation>
    </message>
    <message>
        <source>This deal cannot be dealt again: the record does not hold its cards.</source>
        <translation>Cette donne ne peut pas être redistribuée : l&apos;historique ne contient pas ses cartes.</translation>
    </message>
    <message>
        <source>Your costliest decisions cannot be read from the record.</source>
        <translation>Vos décisions les plus coûteuses ne peuvent pas être lues dans l&apos;historique.</translation>
    </message>
    <message>
        <source>No decision has given up anything yet.</source>
        <translation>Aucune décision n&apos;a encore rien coûté.</translation>
    </message>
    <message>
        <source>Tanvaro — Practice</source>
        <translation>Tanvaro — Entraînement</translation>
    </message>
    <message>
        <source>Practice balance: %1</source>
        <translation>Solde d&apos;entraînement : %1</translation>
    </message>
    <message>
        <source>Practice: %1 of %2 decisions best, %3 credits given up</source>
        <translation>Entraînement : %1 décisions optimales sur %2, %3 crédits perdus</translation>
    </message>
    <message>
        <source>Practice over (%1): %2 deals, %3 of %4 decisions best, %5 credits given up, a net of %6.</source>
        <translation>Entraînement terminé (%1) : %2 donnes, %3 décisions optimales sur %4, %5 crédits perdus, un net de %6.</translation>
    </message>
    <message>
        <source>There is nothing to practise in “%1” yet.</source>
        <translation>Il n&apos;y a encore rien à travailler dans « %1 ».</translation>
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
        <translation>6-7-8 de pique</translation>
    </message>
    <message>
        <source>6-7-8 suited</source>
        <translation>6-7-8 assortis</translation>
    </message>
    <message>
        <source>7-7-7</source>
        <translation>7-7-7</translation>
    </message>
    <message>
        <source>7-7-7 in spades</source>
        <translation>7-7-7 de pique</translation>
    </message>
    <message>
        <source>7-7-7 suited</source>
        <translation>7-7-7 assortis</translation>
    </message>
    <message>
        <source>Five-card 21</source>
        <translation>21 à cinq cartes</translation>
    </message>
    <message>
        <source>Six-card 21</source>
        <translation>21 à six cartes</translation>
    </message>
    <message>
        <source>Seven-card 21</source>
        <translation>21 à sept cartes</translation>
    </message>
    <message>
        <source>Suited 7-7-7 against a seven</source>
        <translation>7-7-7 assortis contre un sept</translation>
    </message>
</context>
<context>
    <name>cRulebook</name>
    <message>
        <source>%1 credit</source>
        <translation>%1 crédit</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 crédits</translation>
    </message>
    <message>
        <source>6-7-8 in mixed suits</source>
        <translation>6-7-8 de couleurs mêlées</translation>
    </message>
    <message>
        <source>6-7-8 in spades</source>
        <translation>6-7-8 de pique</translation>
    </message>
    <message>
        <source>6-7-8 in one suit, not spades</source>
        <translation>6-7-8 d&apos;une même couleur, hors pique</translation>
    </message>
    <message>
        <source>7-7-7 in mixed suits</source>
        <translation>7-7-7 de couleurs mêlées</translation>
    </message>
    <message>
        <source>7-7-7 in spades</source>
        <translation>7-7-7 de pique</translation>
    </message>
    <message>
        <source>7-7-7 in one suit, not spades</source>
        <translation>7-7-7 d&apos;une même couleur, hors pique</translation>
    </message>
    <message>
        <source>a five-card 21</source>
        <translation>un 21 à cinq cartes</translation>
    </message>
    <message>
        <source>a six-card 21</source>
        <translation>un 21 à six cartes</translation>
    </message>
    <message>
        <source>a 21 of seven or more cards</source>
        <translation>un 21 à sept cartes ou plus</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>the balance is where it was</source>
        <translation>le solde est inchangé</translation>
    </message>
    <message>
        <source>the balance ends %1 up</source>
        <translation>le solde termine en hausse de %1</translation>
    </message>
    <message>
        <source>the balance ends %1 down</source>
        <translation>le solde termine en baisse de %1</translation>
    </message>
    <message>
        <source>You hold %1, a soft 16, and draw %2: the ace now counts 1 and the hand is a hard 16.</source>
        <translation>Vous avez %1, un 16 souple, et tirez %2 : l&apos;as compte maintenant 1 et la main est un 16 dur.</translation>
    </message>
    <message>
        <source>With less than %1 % of the shoe left, %2 reshuffles it before dealing.</source>
        <translation>S&apos;il reste moins de %1 % du sabot, %2 le mélange avant de distribuer.</translation>
    </message>
    <message>
        <source>With %1 % left it deals on from the same shoe.</source>
        <translation>S&apos;il en reste %1 %, la donne se fait avec le même sabot.</translation>
    </message>
    <message>
        <source>The shoe</source>
        <translation>Le sabot</translation>
    </message>
    <message>
        <source>The cards come from a shoe of %1 decks with every ten taken out: %2 cards, %3 of each rank from ace to nine and %4 jacks, queens and kings. Jacks, queens and kings count 10, an ace 11 while that keeps the hand at 21 or less and 1 otherwise, every other card its number. A hand that counts an ace as 11 is soft.</source>
        <translation>Les cartes viennent d&apos;un sabot de %1 jeux dont tous les dix ont été retirés : %2 cartes, %3 de chaque rang de l&apos;as au neuf et %4 valets, dames et rois. Les valets, dames et rois valent 10, un as vaut 11 tant que la main reste à 21 ou moins et 1 sinon, toute autre carte sa valeur. Une main qui compte un as pour 11 est souple.</translation>
    </message>
    <message>
        <source>Before a deal the shoe is reshuffled when less than %1 % of its %2 cards remain; the shoe meter shows how much is left.</source>
        <translation>Avant une donne, le sabot est mélangé quand il reste moins de %1 % de ses %2 cartes ; l&apos;indicateur du sabot montre ce qu&apos;il en reste.</translation>
    </message>
    <message>
        <source>A game that opens on a kept balance of 0 shows a balance of %1 and a bet of %2.</source>
        <translation>Une partie qui s&apos;ouvre sur un solde conservé de 0 affiche un solde de %1 et une mise de %2.</translation>
    </message>
    <message>
        <source>At a bet of %1 %2 is not on offer, at %3 %4 is not.</source>
        <translation>À une mise de %1, %2 n&apos;est pas proposé ; à %3, %4 ne l&apos;est pas.</translation>
    </message>
    <message>
        <source>With %1 credits and a bet of %2, %3 is refused; with %2 it deals and the balance shows 0.</source>
        <translation>Avec %1 crédits et une mise de %2, %3 est refusé ; avec %2, la donne a lieu et le solde affiche 0.</translation>
    </message>
    <message>
        <source>From a balance of %1 at a bet of %1, insurance against the dealer&apos;s ace takes the balance to %2 while the hand plays on.</source>
        <translation>Avec un solde de %1 et une mise de %1, l&apos;assurance contre l&apos;as du croupier fait passer le solde à %2 pendant que la main continue.</translation>
    </message>
    <message>
        <source>From %1 credits a win that returns %2 fills the balance to %3, and %4 credits are lost.</source>
        <translation>Avec %1 crédits, un gain qui rend %2 remplit le solde jusqu&apos;à %3, et %4 crédits sont perdus.</translation>
    </message>
    <message>
        <source>Bets and the balance</source>
        <translation>Les mises et le solde</translation>
    </message>
    <message>
        <source>The balance starts at %1; a game that opens on a kept balance of 0 starts again from %2.</source>
        <translation>Le solde commence à %1 ; une partie qui s&apos;ouvre sur un solde conservé de 0 repart de %2.</translation>
    </message>
    <message>
        <source>The bet is %1 to %2 credits in steps of %3, %4 when the game starts; %5 and %6 raise and lower it between deals.</source>
        <translation>La mise va de %1 à %2 crédits par pas de %3, %4 au début de la partie ; %5 et %6 l&apos;augmentent et la baissent entre les donnes.</translation>
    </message>
    <message>
        <source>%1 needs a balance of at least the bet, takes the bet from it and deals.</source>
        <translation>%1 exige un solde au moins égal à la mise, y prélève la mise et distribue.</translation>
    </message>
    <message>
        <source>Every other stake leaves the balance when it is placed: one more bet for a double down and for each split hand, half the bet for insurance. These do not wait for the balance to cover them, so it can fall below 0.</source>
        <translation>Toute autre mise quitte le solde au moment où elle est placée : une mise de plus pour un doublement et pour chaque main partagée, la moitié de la mise pour l&apos;assurance. Elles n&apos;attendent pas que le solde les couvre : il peut donc descendre sous 0.</translation>
    </message>
    <message>
        <source>The balance holds %1 to %2 credits. Credits of a return that would take it above %2 are lost, and the table says how many.</source>
        <translation>Le solde contient de %1 à %2 crédits. Les crédits d&apos;un retour qui le porteraient au-dessus de %2 sont perdus, et la table indique combien.</translation>
    </message>
    <message>
        <source>%1 sets the balance to any whole number from 0 to %2.</source>
        <translation>%1 fixe le solde à n&apos;importe quel nombre entier de 0 à %2.</translation>
    </message>
    <message>
        <source>%1 keeps the balance for the next game and quits; closing the window quits without keeping it.</source>
        <translation>%1 conserve le solde pour la prochaine partie et quitte ; fermer la fenêtre quitte sans le conserver.</translation>
    </message>
    <message>
        <source>A win: you stand on 20 and the dealer on 19. The win returns %1; %2.</source>
        <translation>Un gain : vous restez sur 20 et le croupier sur 19. Le gain rend %1 ; %2.</translation>
    </message>
    <message>
        <source>A push: 18 against 18 returns %1; %2.</source>
        <translation>Une égalité : 18 contre 18 rend %1 ; %2.</translation>
    </message>
    <message>
        <source>A loss: 17 against 20 returns nothing; %1.</source>
        <translation>Une perte : 17 contre 20 ne rend rien ; %1.</translation>
    </message>
    <message>
        <source>At a bet of %1 a blackjack returns %2 (%3 × is %4, rounded to the even neighbour).</source>
        <translation>À une mise de %1, un blackjack rend %2 (%3 × donne %4, arrondi au voisin pair).</translation>
    </message>
    <message>
        <source>Returns include the stake</source>
        <translation>Les retours incluent la mise</translation>
    </message>
    <message>
        <source>Every amount the table pays is a return: the stake comes back inside it, and the net is the return less the stake. An ordinary win returns %1 × the stake (the stake and as much again), a push %2 × (the stake back), a loss nothing. The deal&apos;s whole return is shown as its last win and added to the balance when the deal ends.</source>
        <translation>Tout montant payé par la table est un retour : la mise y est comprise, et le gain net est le retour moins la mise. Un gain ordinaire rend %1 × la mise (la mise plus autant), une égalité %2 × (la mise rendue), une perte rien. Le retour total de la donne s&apos;affiche comme dernier gain et s&apos;ajoute au solde à la fin de la donne.</translation>
    </message>
    <message>
        <source>Amounts that are not whole (a blackjack&apos;s %1 ×, half a bet, a bonus of 1.5 ×) are rounded to the nearest credit, an exact half to the even neighbour: at a bet of %2 a blackjack returns %3 and a surrender %4, at %5 they return %6 and %7.</source>
        <translation>Les montants non entiers (les %1 × d&apos;un blackjack, une demi-mise, un bonus de 1,5 ×) sont arrondis au crédit le plus proche, une moitié exacte au voisin pair : à une mise de %2, un blackjack rend %3 et un abandon %4 ; à %5, ils rendent %6 et %7.</translation>
    </message>
    <message>
        <source>Dealt %1, %2, %3, %4 in that order: the dealer&apos;s %1 stays face down, %3 is the up card, and you hold %2 %4.</source>
        <translation>Distribué %1, %2, %3, %4 dans cet ordre : la carte %1 du croupier reste face cachée, %3 est la carte visible, et vous avez %2 %4.</translation>
    </message>
    <message>
        <source>%1 returns %2 at once; %3.</source>
        <translation>%1 rend %2 immédiatement ; %3.</translation>
    </message>
    <message>
        <source>%1 against the dealer&apos;s %2 returns %3; %4.</source>
        <translation>%1 contre %2 chez le croupier rend %3 ; %4.</translation>
    </message>
    <message>
        <source>The deal</source>
        <translation>La donne</translation>
    </message>
    <message>
        <source>%1 deals a card to the dealer, one to you, one to the dealer and one to you. The dealer&apos;s first card stays face down (the hole card); the second is the up card.</source>
        <translation>%1 distribue une carte au croupier, une à vous, une au croupier et une à vous. La première carte du croupier reste face cachée (la carte cachée) ; la seconde est la carte visible.</translation>
    </message>
    <message>
        <source>An ace with a jack, queen or king as your first two cards is a blackjack. It ends the deal at once and returns %1 × the bet (%2 at a bet of %3). If the dealer has a blackjack too, it returns the bet (%4 ×), shown as a win.</source>
        <translation>Un as avec un valet, une dame ou un roi comme deux premières cartes forme un blackjack. Il termine la donne immédiatement et rend %1 × la mise (%2 à une mise de %3). Si le croupier a aussi un blackjack, il rend la mise (%4 ×), affichée comme un gain.</translation>
    </message>
    <message>
        <source>You hold %1, hit and draw %2 for 19, and stand; the dealer has 19 and the push returns %3.</source>
        <translation>Vous avez %1, tirez %2 pour 19 et restez ; le croupier a 19 et l&apos;égalité rend %3.</translation>
    </message>
    <message>
        <source>A double down on three cards: %1 makes 11, you double (%2 staked) and draw %3 to 20; the dealer stands on 18. The hand returns %4; %5.</source>
        <translation>Un doublement sur trois cartes : %1 font 11, vous doublez (%2 engagés) et tirez %3 pour 20 ; le croupier reste sur 18. La main rend %4 ; %5.</translation>
    </message>
    <message>
        <source>%1 and a drawn %2 make 21: the hand ends there.</source>
        <translation>%1 et %2 tiré font 21 : la main s&apos;arrête là.</translation>
    </message>
    <message>
        <source>You split %1: the first ace takes %2, makes 21 and ends; the second takes %3, makes 21 and waits for %4. Each 21 returns %5: %6 in all, not a blackjack&apos;s %7 each.</source>
        <translation>Vous partagez %1 : le premier as reçoit %2, fait 21 et s&apos;arrête ; le second reçoit %3, fait 21 et attend que vous appuyiez sur %4. Chaque 21 rend %5 : %6 en tout, et non les %7 d&apos;un blackjack chacun.</translation>
    </message>
    <message>
        <source>A split: you split %1 (%2 staked); one hand makes 18, the other busts, and the dealer stands on 17. The first returns %3, the second nothing; %4.</source>
        <translation>Un partage : vous partagez %1 (%2 engagés) ; une main fait 18, l&apos;autre dépasse, et le croupier reste sur 17. La première rend %3, la seconde rien ; %4.</translation>
    </message>
    <message>
        <source>%1 is not a pair.</source>
        <translation>%1 n&apos;est pas une paire.</translation>
    </message>
    <message>
        <source>Dealt %1 and another eight after each split, you split four times; the fifth hand, a pair again, cannot be split.</source>
        <translation>Avec %1 puis un autre huit après chaque partage, vous partagez quatre fois ; la cinquième main, encore une paire, ne peut pas être partagée.</translation>
    </message>
    <message>
        <source>Split %1, the first ace takes %2: you may hit it or double it.</source>
        <translation>Après le partage de %1, le premier as reçoit %2 : vous pouvez tirer ou doubler.</translation>
    </message>
    <message>
        <source>%1 doubled with %2 is three sevens of hearts, but doubled: it returns %3, %4 × its %5.</source>
        <translation>%1 doublé avec %2 fait trois sept de cœur, mais doublés : la main rend %3, %4 × sa mise de %5.</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Votre main</translation>
    </message>
    <message>
        <source>%1 takes another card; %2 ends the hand.</source>
        <translation>%1 prend une carte de plus ; %2 termine la main.</translation>
    </message>
    <message>
        <source>%1, on any number of cards, doubles the hand&apos;s stake, takes exactly one more card and ends the hand.</source>
        <translation>%1, sur n&apos;importe quel nombre de cartes, double la mise de la main, prend exactement une carte de plus et termine la main.</translation>
    </message>
    <message>
        <source>A hand ends at once when a card you draw (by %1, %2 or a split) takes it to 21 or over. A later split hand is dealt its second card as it comes into play: if that makes 21, the hand waits for %3.</source>
        <translation>Une main s&apos;arrête immédiatement quand une carte tirée (par %1, %2 ou un partage) la porte à 21 ou plus. Une main partagée suivante reçoit sa deuxième carte quand elle entre en jeu : si cela fait 21, la main attend que vous appuyiez sur %3.</translation>
    </message>
    <message>
        <source>A pair, two cards of the same rank (two kings, not a king and a queen), may be split with %1: the cards become two hands, each with a bet of its own, played one after the other. A pair dealt again may be split again, up to %2 hands in a deal. Split aces are played like any other hand: you may hit and double them.</source>
        <translation>Une paire, deux cartes de même rang (deux rois, pas un roi et une dame), peut être partagée avec %1 : les cartes forment deux mains, chacune avec sa propre mise, jouées l&apos;une après l&apos;autre. Une paire reçue de nouveau peut être partagée encore, jusqu&apos;à %2 mains par donne. Les as partagés se jouent comme toute autre main : vous pouvez tirer et doubler.</translation>
    </message>
    <message>
        <source>A split hand of 21 on two cards is a 21, not a blackjack. Split hands and doubled hands are never bonus hands: their 21 returns %1 ×.</source>
        <translation>Une main partagée de 21 en deux cartes est un 21, pas un blackjack. Les mains partagées et les mains doublées ne sont jamais des mains bonus : leur 21 rend %1 ×.</translation>
    </message>
    <message>
        <source>You draw %1 to 21 against the dealer&apos;s %2 up, and the dealer turns %3: a blackjack. Your 21 returns %4; %5.</source>
        <translation>Vous tirez %1 pour 21 contre la carte visible %2 du croupier, et le croupier retourne %3 : un blackjack. Votre 21 rend %4 ; %5.</translation>
    </message>
    <message>
        <source>%1, a five-card 21, against the same blackjack returns the bonus, %2; %3.</source>
        <translation>%1, un 21 à cinq cartes, contre le même blackjack rend le bonus, %2 ; %3.</translation>
    </message>
    <message>
        <source>Against %1 your first %2 ends the deal: the dealer&apos;s blackjack is found and you draw no card.</source>
        <translation>Contre %1, votre premier %2 termine la donne : le blackjack du croupier est découvert et vous ne tirez aucune carte.</translation>
    </message>
    <message>
        <source>A player&apos;s 21 never loses</source>
        <translation>Un 21 du joueur ne perd jamais</translation>
    </message>
    <message>
        <source>A hand of 21 that is not a blackjack is never beaten, whatever the dealer holds, even a dealer&apos;s 21 or blackjack: an ordinary 21 returns %1 × its stake, a bonus hand the return of its row of the pay table (below; some return less than %1 ×), and the prize hand the prize. Your blackjack is paid at once and only ties a dealer&apos;s blackjack (the bet back). Behind an ace the dealer&apos;s blackjack is looked for before you act (below), so it can end the deal before you make 21.</source>
        <translation>Une main de 21 qui n&apos;est pas un blackjack n&apos;est jamais battue, quoi que tienne le croupier, même un 21 ou un blackjack du croupier : un 21 ordinaire rend %1 × sa mise, une main bonus le retour de sa ligne de la table des bonus (ci-dessous ; certaines rendent moins de %1 ×), et la main à prime la prime. Votre blackjack est payé immédiatement et ne fait qu&apos;égalité avec un blackjack du croupier (la mise rendue). Derrière un as, le blackjack du croupier est vérifié avant que vous jouiez (ci-dessous) : il peut donc terminer la donne avant que vous fassiez 21.</translation>
    </message>
    <message>
        <source>You stand on 20 against %1: the dealer&apos;s blackjack ends the deal and takes the bet.</source>
        <translation>Vous restez sur 20 contre %1 : le blackjack du croupier termine la donne et prend la mise.</translation>
    </message>
    <message>
        <source>Insurance against %1: you insure for %2 and the bet is lost, insurance returns %3; %4.</source>
        <translation>Assurance contre %1 : vous vous assurez pour %2 et la mise est perdue, l&apos;assurance rend %3 ; %4.</translation>
    </message>
    <message>
        <source>Against %1 the %2 is lost and you play on: 20 against 20 returns %3; %4.</source>
        <translation>Contre %1, les %2 de l&apos;assurance sont perdus et vous continuez : 20 contre 20 rend %3 ; %4.</translation>
    </message>
    <message>
        <source>At a bet of %1, insurance costs %2 from a balance of %3 and %4 from %5.</source>
        <translation>À une mise de %1, l&apos;assurance coûte %2 avec un solde de %3 et %4 avec %5.</translation>
    </message>
    <message>
        <source>Once you hit, insurance is no longer offered.</source>
        <translation>Dès que vous tirez, l&apos;assurance n&apos;est plus proposée.</translation>
    </message>
    <message>
        <source>You stand on 20 against the dealer&apos;s %1 up; the dealer turns %2 and the blackjack beats your 20.</source>
        <translation>Vous restez sur 20 contre la carte visible %1 du croupier ; le croupier retourne %2 et le blackjack bat votre 20.</translation>
    </message>
    <message>
        <source>The dealer&apos;s ace: the peek and insurance</source>
        <translation>L&apos;as du croupier : la vérification et l&apos;assurance</translation>
    </message>
    <message>
        <source>When the dealer&apos;s up card is an ace, the dealer looks for a blackjack before your first %1, %2, %3 or split. A blackjack ends the deal there and takes the bet.</source>
        <translation>Quand la carte visible du croupier est un as, le croupier vérifie s&apos;il a un blackjack avant votre premier %1, %2, %3 ou partage. Un blackjack termine alors la donne et prend la mise.</translation>
    </message>
    <message>
        <source>Insurance is offered with the ace (%1) until your first action. It costs half the bet (%2 ×). If the dealer has a blackjack, insurance returns the bet (%3 ×) and the deal ends; if not, the half bet is lost and the deal goes on. With an odd bet the half is rounded together with your balance, so it may cost a credit more or less.</source>
        <translation>L&apos;assurance est proposée avec l&apos;as (%1) jusqu&apos;à votre première action. Elle coûte la moitié de la mise (%2 ×). Si le croupier a un blackjack, l&apos;assurance rend la mise (%3 ×) et la donne se termine ; sinon, la demi-mise est perdue et la donne continue. Avec une mise impaire, la moitié est arrondie avec votre solde : elle peut donc coûter un crédit de plus ou de moins.</translation>
    </message>
    <message>
        <source>Against a jack, queen or king up the dealer does not look: a dealer&apos;s blackjack shows when the dealer plays and beats every hand but a 21.</source>
        <translation>Contre un valet, une dame ou un roi visible, le croupier ne vérifie pas : son blackjack apparaît quand il joue et bat toutes les mains sauf un 21.</translation>
    </message>
    <message>
        <source>You surrender %1 against %2 up: it returns %3; %4.</source>
        <translation>Vous abandonnez %1 contre %2 visible : l&apos;abandon rend %3 ; %4.</translation>
    </message>
    <message>
        <source>Against %1 a surrender still returns %2.</source>
        <translation>Contre %1, un abandon rend toujours %2.</translation>
    </message>
    <message>
        <source>After a hit, %1 is no longer offered.</source>
        <translation>Après avoir tiré, %1 n&apos;est plus proposé.</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>L&apos;abandon</translation>
    </message>
    <message>
        <source>%1 is offered on your first two cards until you hit, double down or split. It ends the hand and gives back half the bet (%2 at a bet of %3). It comes before the dealer&apos;s look for a blackjack: against an ace the half comes back even when the dealer has one.</source>
        <translation>%1 est proposé sur vos deux premières cartes jusqu&apos;à ce que vous tiriez, doubliez ou partagiez. Il termine la main et rend la moitié de la mise (%2 à une mise de %3). Il passe avant la vérification du blackjack par le croupier : contre un as, la moitié est rendue même si le croupier a un blackjack.</translation>
    </message>
    <message>
        <source>The dealer turns %1 to %2, a soft 17, draws %3 and stands on a hard 17.</source>
        <translation>Le croupier retourne %1 pour %2, un 17 souple, tire %3 et reste sur un 17 dur.</translation>
    </message>
    <message>
        <source>With %1, a hard 17, the dealer draws nothing.</source>
        <translation>Avec %1, un 17 dur, le croupier ne tire rien.</translation>
    </message>
    <message>
        <source>Your only hand busts: the dealer draws nothing.</source>
        <translation>Votre seule main dépasse : le croupier ne tire rien.</translation>
    </message>
    <message>
        <source>You split %1 and both hands bust; the dealer still turns %2 and draws %3, busting with 25. Both hands return nothing.</source>
        <translation>Vous partagez %1 et les deux mains dépassent ; le croupier retourne quand même %2 et tire %3, dépassant avec 25. Les deux mains ne rendent rien.</translation>
    </message>
    <message>
        <source>You stand on 12, the dealer draws to 25: your 12 returns %1.</source>
        <translation>Vous restez sur 12, le croupier tire jusqu&apos;à 25 : votre 12 rend %1.</translation>
    </message>
    <message>
        <source>20 against 19 returns %1; 17 against 20 returns nothing.</source>
        <translation>20 contre 19 rend %1 ; 17 contre 20 ne rend rien.</translation>
    </message>
    <message>
        <source>18 against 18 returns %1.</source>
        <translation>18 contre 18 rend %1.</translation>
    </message>
    <message>
        <source>The dealer&apos;s play and the settlement</source>
        <translation>Le jeu du croupier et le règlement</translation>
    </message>
    <message>
        <source>When your turn ends, the dealer turns the hole card, draws to %1 and on a soft %2, and stands on a hard %2 or more. The dealer draws nothing when your only hand has bust or been surrendered; after a split the dealer turns the hole card and draws even if every hand has bust.</source>
        <translation>Quand votre tour se termine, le croupier retourne sa carte cachée, tire jusqu&apos;à %1 et sur un %2 souple, et reste sur un %2 dur ou plus. Le croupier ne tire rien quand votre seule main a dépassé ou a été abandonnée ; après un partage, le croupier retourne sa carte cachée et tire même si toutes les mains ont dépassé.</translation>
    </message>
    <message>
        <source>A hand that busts loses, even if the dealer busts too.</source>
        <translation>Une main qui dépasse perd, même si le croupier dépasse aussi.</translation>
    </message>
    <message>
        <source>A dealer who busts loses to every other hand: %1 ×.</source>
        <translation>Un croupier qui dépasse perd contre toutes les autres mains : %1 ×.</translation>
    </message>
    <message>
        <source>A 21 wins: %1 ×, unless it is a bonus hand (below).</source>
        <translation>Un 21 gagne : %1 ×, sauf s&apos;il s&apos;agit d&apos;une main bonus (ci-dessous).</translation>
    </message>
    <message>
        <source>Equal totals push: %1 ×.</source>
        <translation>Les totaux égaux font égalité : %1 ×.</translation>
    </message>
    <message>
        <source>Otherwise the higher total wins.</source>
        <translation>Sinon, le total le plus élevé gagne.</translation>
    </message>
    <message>
        <source>Hand of 21</source>
        <translation>Main de 21</translation>
    </message>
    <message>
        <source>Returns (stake included)</source>
        <translation>Retours (mise comprise)</translation>
    </message>
    <message>
        <source>At a bet of %1</source>
        <translation>À une mise de %1</translation>
    </message>
    <message>
        <source>%1 × the bet</source>
        <translation>%1 × la mise</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 returns %3; %4.</source>
        <translation>À une mise de %1, %2 rend %3 ; %4.</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against the dealer&apos;s %3 returns %4.</source>
        <translation>À une mise de %1, %2 contre %3 chez le croupier rend %4.</translation>
    </message>
    <message>
        <source>%1, against a dealer&apos;s seven up</source>
        <translation>%1, contre un sept visible du croupier</translation>
    </message>
    <message>
        <source>%1 at bets up to %2, %3 from %4</source>
        <translation>%1 pour des mises jusqu&apos;à %2, %3 à partir de %4</translation>
    </message>
    <message>
        <source>An ordinary 21 of three cards, %1, returns %2.</source>
        <translation>Un 21 ordinaire de trois cartes, %1, rend %2.</translation>
    </message>
    <message>
        <source>Less than an ordinary win: %1 return less than %2 × the bet, where the same 21 as an ordinary win would return %2 ×. The bonus still replaces the win.</source>
        <translation>Moins qu&apos;un gain ordinaire : %1 rendent moins de %2 × la mise, alors que le même 21 rendrait %2 × en gain ordinaire. Le bonus remplace quand même le gain.</translation>
    </message>
    <message>
        <source>The same as an ordinary win: %1.</source>
        <translation>Autant qu&apos;un gain ordinaire : %1.</translation>
    </message>
    <message>
        <source>More than an ordinary win: %1.</source>
        <translation>Plus qu&apos;un gain ordinaire : %1.</translation>
    </message>
    <message>
        <source>Bonus hands</source>
        <translation>Mains bonus</translation>
    </message>
    <message>
        <source>A 21 made in one of these ways by an unsplit, undoubled hand is paid from the bonus pay table instead of as an ordinary win: the bonus return replaces the %1 × of the win, it does not come on top of it. 6-7-8 and 7-7-7 are hands of exactly three cards; one suit means all hearts, all diamonds or all clubs, and spades have a row of their own.</source>
        <translation>Un 21 obtenu de l&apos;une de ces façons par une main non partagée et non doublée est payé selon la table des bonus au lieu d&apos;un gain ordinaire : le retour du bonus remplace les %1 × du gain, il ne s&apos;y ajoute pas. 6-7-8 et 7-7-7 sont des mains d&apos;exactement trois cartes ; une même couleur signifie tout en cœur, tout en carreau ou tout en trèfle, et le pique a sa propre ligne.</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against the dealer&apos;s %3 up return %4; %5.</source>
        <translation>À une mise de %1, %2 contre la carte visible %3 du croupier rendent %4 ; %5.</translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against %3 return %4.</source>
        <translation>À une mise de %1, %2 contre %3 rendent %4.</translation>
    </message>
    <message>
        <source>%1 against the dealer&apos;s %2 up, the dealer drawing %3: no prize, the row&apos;s %4.</source>
        <translation>%1 contre la carte visible %2 du croupier, qui tire %3 : pas de prime, les %4 de la ligne.</translation>
    </message>
    <message>
        <source>The prize: suited 7-7-7 against a seven</source>
        <translation>La prime : 7-7-7 assortis contre un sept</translation>
    </message>
    <message>
        <source>Three sevens of hearts, of diamonds or of clubs (one suit, not spades) on an unsplit, undoubled hand, while the dealer&apos;s up card is a seven of any suit, win a fixed prize in place of their %1 ×: %2 at bets of %3 to %4, %5 at %6 or more. Only the up card counts, not a seven the dealer draws later. Three sevens of spades return %7 × the bet, never the prize.</source>
        <translation>Trois sept de cœur, de carreau ou de trèfle (une même couleur, hors pique) sur une main non partagée et non doublée, quand la carte visible du croupier est un sept de n&apos;importe quelle couleur, gagnent une prime fixe au lieu de leurs %1 × : %2 pour des mises de %3 à %4, %5 à partir de %6. Seule la carte visible compte, pas un sept que le croupier tire ensuite. Trois sept de pique rendent %7 × la mise, jamais la prime.</translation>
    </message>
    <message>
        <source>Alt+%1 %2</source>
        <translation>Alt+%1 %2</translation>
    </message>
    <message>
        <source>Alt+A About (and from it these rules)</source>
        <translation>Alt+O À propos (et, depuis cette fenêtre, ces règles)</translation>
    </message>
    <message>
        <source>Alt+T Statistics (your record of every deal)</source>
        <translation>Alt+S Stats (l&apos;historique de chaque donne)</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Alt with the underlined letter presses a button: %1. %2 have no letter: reach them with Tab.</source>
        <translation>Alt avec la lettre soulignée appuie sur un bouton : %1. %2 n&apos;ont pas de lettre : atteignez-les avec Tab.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab move between the controls; Enter or Space presses the button that has the focus.</source>
        <translation>Tab et Maj+Tab passent d&apos;une commande à l&apos;autre ; Entrée ou Espace appuie sur le bouton qui a le focus.</translation>
    </message>
    <message>
        <source>F1, while a hand is in play, shows the best play and what each action on offer is worth; Escape or the next button takes it away.</source>
        <translation>F1, pendant qu&apos;une main est en jeu, montre le meilleur coup et ce que vaut chaque action proposée ; Échap ou le bouton suivant le fait disparaître.</translation>
    </message>
    <message>
        <source>F2 reads the whole table aloud (for screen readers).</source>
        <translation>F2 lit toute la table à voix haute (pour les lecteurs d&apos;écran).</translation>
    </message>
    <message>
        <source>Alt+G Strategy (the best play of every hand at any bet, and the coach)</source>
        <translation>Alt+G Stratégie (le meilleur coup pour chaque main à toute mise, et le coach)</translation>
    </message>
    <message>
        <source>F3 turns the coach on or off: while it is on, a play that is not the best is held back and the Coach window asks whether to make the best play instead.</source>
        <translation>F3 active ou désactive le coach : quand il est actif, un coup qui n&apos;est pas le meilleur est retenu et la fenêtre Coach demande s&apos;il faut plutôt jouer le meilleur coup.</translation>
    </message>
</context>
<context>
    <name>cRulebookFormat</name>
    <message>
        <source>For example:</source>
        <translation>Par exemple :</translation>
    </message>
</context>
<context>
    <name>cTableController</name>
    <message>
        <source>You don&apos;t have enough credits!  Time to hit the ATM!<byte value="xd"/>
<byte value="xd"/>
Please add some funds to your balance.</source>
        <translation>Vous n&apos;avez plus assez de crédits ! Direction le distributeur !<byte value="xd"/>
<byte value="xd"/>
Ajoutez des fonds à votre solde.</translation>
    </message>
    <message>
        <source>Your balance is at the table&apos;s limit of %1 credits, so %2 credits of this deal&apos;s return could not be added to it.</source>
        <translation>Votre solde a atteint la limite de la table, %1 crédits : %2 crédits du retour de cette donne n&apos;ont pas pu y être ajoutés.</translation>
    </message>
    <message>
        <source>Your balance could not be saved, so the game stays open.<byte value="xd"/>
<byte value="xd"/>
Check that your settings folder can be written to, then Cash Out again.</source>
        <translation>Votre solde n&apos;a pas pu être enregistré, le jeu reste donc ouvert.<byte value="xd"/>
<byte value="xd"/>
Vérifiez que votre dossier de réglages est accessible en écriture, puis encaissez de nouveau.</translation>
    </message>
</context>
<context>
    <name>cTableNarrator</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Main %1</translation>
    </message>
    <message>
        <source>Balance %1.</source>
        <translation>Solde %1.</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>card</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>%1 de pique</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>%1 de cœur</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>%1 de carreau</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>%1 de trèfle</translation>
    </message>
    <message>
        <source>6-7-8</source>
        <translation>6-7-8</translation>
    </message>
    <message>
        <source>6-7-8 of spades</source>
        <translation>6-7-8 de pique</translation>
    </message>
    <message>
        <source>suited 6-7-8</source>
        <translation>6-7-8 assortis</translation>
    </message>
    <message>
        <source>7-7-7</source>
        <translation>7-7-7</translation>
    </message>
    <message>
        <source>7-7-7 of spades</source>
        <translation>7-7-7 de pique</translation>
    </message>
    <message>
        <source>suited 7-7-7</source>
        <translation>7-7-7 assortis</translation>
    </message>
    <message>
        <source>five-card 21</source>
        <translation>21 à cinq cartes</translation>
    </message>
    <message>
        <source>six-card 21</source>
        <translation>21 à six cartes</translation>
    </message>
    <message>
        <source>seven or more card 21</source>
        <translation>21 à sept cartes ou plus</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>On offer: %1.</source>
        <translation>Possible : %1.</translation>
    </message>
    <message>
        <source>Bet %1.</source>
        <translation>Mise %1.</translation>
    </message>
    <message>
        <source>Shoe reshuffled.</source>
        <translation>Sabot mélangé.</translation>
    </message>
    <message>
        <source>You have %1: blackjack!</source>
        <translation>Vous avez %1 : blackjack !</translation>
    </message>
    <message>
        <source>You have %1, %2.</source>
        <translation>Vous avez %1, %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Le croupier montre %1.</translation>
    </message>
    <message>
        <source>Dealer had %1.</source>
        <translation>Le croupier avait %1.</translation>
    </message>
    <message>
        <source>Blackjack returns %1.</source>
        <translation>Le blackjack rend %1.</translation>
    </message>
    <message>
        <source>Dealer has %1, blackjack too: your bet back, %2.</source>
        <translation>Le croupier a %1, blackjack lui aussi : votre mise vous est rendue, %2.</translation>
    </message>
    <message>
        <source>Insurance taken, bet %1.</source>
        <translation>Assurance prise, mise %1.</translation>
    </message>
    <message>
        <source>Dealer has no blackjack.</source>
        <translation>Le croupier n&apos;a pas de blackjack.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Busted.</source>
        <translation>Dépassé.</translation>
    </message>
    <message>
        <source>Doubled down, bet %1.</source>
        <translation>Mise doublée, mise %1.</translation>
    </message>
    <message>
        <source>Split. %1: %2, %3.</source>
        <translation>Partage. %1 : %2, %3.</translation>
    </message>
    <message>
        <source>%1 stands on %2.</source>
        <translation>%1 reste sur %2.</translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <translation>%1 : %2, %3.</translation>
    </message>
    <message>
        <source>Dealer has %1, %2.</source>
        <translation>Le croupier a %1, %2.</translation>
    </message>
    <message>
        <source>Draws %1, %2.</source>
        <translation>Tire %1, %2.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>Le croupier dépasse.</translation>
    </message>
    <message>
        <source>Dealer stands on %1.</source>
        <translation>Le croupier reste sur %1.</translation>
    </message>
    <message>
        <source>Dealer has blackjack, %1.</source>
        <translation>Le croupier a un blackjack, %1.</translation>
    </message>
    <message>
        <source>Insurance returns %1.</source>
        <translation>L&apos;assurance rend %1.</translation>
    </message>
    <message>
        <source>%1 wins, %2 back.</source>
        <translation>%1 gagne, %2 rendus.</translation>
    </message>
    <message>
        <source>You win, %1 back.</source>
        <translation>Vous gagnez, %1 rendus.</translation>
    </message>
    <message>
        <source>%1 pushes, %2 back.</source>
        <translation>%1 fait égalité, %2 rendus.</translation>
    </message>
    <message>
        <source>Push, %1 back.</source>
        <translation>Égalité, %1 rendus.</translation>
    </message>
    <message>
        <source>%1 loses.</source>
        <translation>%1 perd.</translation>
    </message>
    <message>
        <source>You lose.</source>
        <translation>Vous perdez.</translation>
    </message>
    <message>
        <source>Bonus hand: %1, returns %2.</source>
        <translation>Main bonus : %1, rend %2.</translation>
    </message>
    <message>
        <source>Prize! %1 against the dealer&apos;s seven returns %2.</source>
        <translation>Prime ! %1 contre le sept du croupier rend %2.</translation>
    </message>
    <message>
        <source>%1 busted.</source>
        <translation>%1 dépasse.</translation>
    </message>
    <message>
        <source>Surrendered, %1 back.</source>
        <translation>Abandon, %1 rendus.</translation>
    </message>
    <message>
        <source>Between deals. Bet %1. Balance %2.</source>
        <translation>Entre deux donnes. Mise %1. Solde %2.</translation>
    </message>
    <message>
        <source>%1 stood on %2.</source>
        <translation>%1 est resté sur %2.</translation>
    </message>
    <message>
        <source>1 split hand waiting.</source>
        <translation>1 main partagée en attente.</translation>
    </message>
    <message>
        <source>%1 split hands waiting.</source>
        <translation>%1 mains partagées en attente.</translation>
    </message>
    <message>
        <source>Bet %1. Balance %2.</source>
        <translation>Mise %1. Solde %2.</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Doubler</translation>
    </message>
</context>
<context>
    <name>cTablePainter</name>
    <message>
        <source>DEALER HAS</source>
        <translation>CROUPIER</translation>
    </message>
    <message>
        <source>YOU HAVE</source>
        <translation>VOUS</translation>
    </message>
    <message>
        <source>BET:</source>
        <translation>MISE:</translation>
    </message>
    <message>
        <source>LAST WIN:</source>
        <translation>GAIN:</translation>
    </message>
    <message>
        <source>BALANCE:</source>
        <translation>SOLDE:</translation>
    </message>
    <message>
        <source>PLAY SOUNDS:</source>
        <translation>SONS:</translation>
    </message>
    <message>
        <source>Bonus Hands</source>
        <translation>Mains bonus</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Blackjack returns %1 × bet, but ties a dealer blackjack.</source>
        <translation>Le blackjack rend %1 × la mise, mais fait égalité avec un blackjack du croupier.</translation>
    </message>
    <message>
        <source>%1 credits on bets of %2-%3, %4 on bets of %5 or more.</source>
        <translation>%1 crédits pour des mises de %2 à %3, %4 pour des mises de %5 ou plus.</translation>
    </message>
    <message>
        <source>+ + / -- -- - Raise or lower your bet by %1</source>
        <translation>+ + / -- -- - Augmente ou baisse votre mise de %1</translation>
    </message>
    <message>
        <source>What&apos;s different in Tanvaro:</source>
        <translation>Ce qui change dans Tanvaro :</translation>
    </message>
    <message>
        <source>There are no 10s in the deck!</source>
        <translation>Il n&apos;y a pas de 10 dans le jeu !</translation>
    </message>
    <message>
        <source>A player&apos;s 21 never loses.</source>
        <translation>Un 21 du joueur ne perd jamais.</translation>
    </message>
    <message>
        <source>Player may double on any number of cards.</source>
        <translation>Le joueur peut doubler sur n&apos;importe quel nombre de cartes.</translation>
    </message>
    <message>
        <source>Player may hit and double down after splitting aces</source>
        <translation>Le joueur peut tirer et doubler après avoir partagé des as</translation>
    </message>
    <message>
        <source>Bonus hands, paid in place of the win!  (see Rules…)</source>
        <translation>Mains bonus, payées à la place du gain ! (voir Règles…)</translation>
    </message>
    <message>
        <source>Suited 7-7-7 (not spades) vs a dealer&apos;s seven up returns</source>
        <translation>7-7-7 assortis (hors pique) contre un sept visible du croupier rend</translation>
    </message>
    <message>
        <source>Dealer Hits Soft 17!</source>
        <translation>Le croupier tire sur 17 souple !</translation>
    </message>
    <message>
        <source>Basic Button Functions:</source>
        <translation>Fonctions des boutons :</translation>
    </message>
    <message>
        <source>Hit - The current hand gets another card</source>
        <translation>Tirer - La main en cours reçoit une carte de plus</translation>
    </message>
    <message>
        <source>Stand - Stop adding cards to the current hand</source>
        <translation>Rester - Ne plus ajouter de cartes à la main en cours</translation>
    </message>
    <message>
        <source>Surrender - Take back half your bet and forfeit the hand</source>
        <translation>Abandon - Récupérez la moitié de votre mise et abandonnez la main</translation>
    </message>
    <message>
        <source>Double Down - Double your bet, and add only ONE card to the hand</source>
        <translation>Doubler - Doublez votre mise et ajoutez UNE SEULE carte à la main</translation>
    </message>
    <message>
        <source>Click on the CASH OUT button to save the game and Quit</source>
        <translation>Cliquez sur le bouton ENCAISSER pour sauvegarder la partie et quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Rules…</source>
        <translation>&amp;Règles…</translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>Stand</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>no insurance</source>
        <translation>pas d&apos;assurance</translation>
    </message>
    <message>
        <source>%1 is best here. %2 gives up %3 credits of your bet of %4: %2 %5, %6 %7.</source>
        <translation>%1 est le meilleur choix ici. %2 coûte %3 crédits sur votre mise de %4 : %2 %5, %6 %7.</translation>
    </message>
    <message>
        <source>%1 instead</source>
        <translation>%1 plutôt</translation>
    </message>
    <message>
        <source>%1 anyway</source>
        <translation>%1 quand même</translation>
    </message>
</context>
<context>
    <name>frmPractise</name>
    <message>
        <source>Practise</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>&amp;What to practise:</source>
        <translation>&amp;Que travailler :</translation>
    </message>
    <message>
        <source>What to practise</source>
        <translation>Que travailler</translation>
    </message>
    <message>
        <source>&amp;Deals:</source>
        <translation>&amp;Donnes :</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Donnes</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
</context>
<context>
    <name>frmResetBalance</name>
    <message>
        <source>Um... try entering a number!</source>
        <translation>Euh... essayez d&apos;entrer un nombre !</translation>
    </message>
    <message>
        <source>     Think positive!     <byte value="xd"/>
<byte value="xd"/>
Start with a positive number!</source>
        <translation>     Restez positif !     <byte value="xd"/>
<byte value="xd"/>
Commencez par un nombre positif !</translation>
    </message>
    <message>
        <source>That is more than the table can hold!<byte value="xd"/>
<byte value="xd"/>
Enter a balance of %1 or less.</source>
        <translation>C&apos;est plus que la table ne peut contenir !<byte value="xd"/>
<byte value="xd"/>
Saisissez un solde de %1 ou moins.</translation>
    </message>
    <message>
        <source>Your new balance could not be saved.<byte value="xd"/>
<byte value="xd"/>
Check that your settings folder can be written to, then try again.</source>
        <translation>Votre nouveau solde n&apos;a pas pu être enregistré.<byte value="xd"/>
<byte value="xd"/>
Vérifiez que votre dossier de réglages est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Reset Balance</source>
        <translation>Nouveau solde</translation>
    </message>
    <message>
        <source>Enter your new balance:</source>
        <translation>Entrez votre nouveau solde :</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Nouveau solde</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>frmRules</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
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
        <translation>Cette session</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Balance after each deal</source>
        <translation>Solde après chaque donne</translation>
    </message>
    <message>
        <source>&amp;Reset statistics…</source>
        <translation>&amp;Réinitialiser les statistiques…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>What best play gives at each bet cannot be read from %1 (%2), so the figures of best play and luck are not shown. Reinstalling the game puts the file back.</source>
        <translation>Les gains du meilleur jeu à chaque mise ne peuvent pas être lus dans %1 (%2) : les chiffres du meilleur jeu et de la chance ne sont pas affichés. Réinstaller le jeu remet le fichier en place.</translation>
    </message>
    <message>
        <source>Deals played</source>
        <translation>Donnes jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Pushed</source>
        <translation>Mains à égalité</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Surrendered</source>
        <translation>Abandonnées</translation>
    </message>
    <message>
        <source>Blackjacks</source>
        <translation>Blackjacks</translation>
    </message>
    <message>
        <source>Bonus hands</source>
        <translation>Mains bonus</translation>
    </message>
    <message>
        <source>  </source>
        <translation>  </translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Crédits engagés</translation>
    </message>
    <message>
        <source>Credits returned</source>
        <translation>Crédits rendus</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Credits bet</source>
        <translation>Crédits misés</translation>
    </message>
    <message>
        <source>Return per credit bet</source>
        <translation>Retour par crédit misé</translation>
    </message>
    <message>
        <source>Expected return, best play</source>
        <translation>Retour attendu, meilleur jeu</translation>
    </message>
    <message>
        <source>Expected net, best play</source>
        <translation>Net attendu, meilleur jeu</translation>
    </message>
    <message>
        <source>Best-play decisions</source>
        <translation>Décisions de meilleur jeu</translation>
    </message>
    <message>
        <source>Credits given up by other plays</source>
        <translation>Crédits perdus par d&apos;autres choix</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Typical luck</source>
        <translation>Chance habituelle</translation>
    </message>
    <message>
        <source>± %1</source>
        <translation>± %1</translation>
    </message>
    <message>
        <source>gave up nothing</source>
        <translation>n&apos;ont rien coûté</translation>
    </message>
    <message>
        <source>gave up %1</source>
        <translation>ont coûté %1</translation>
    </message>
    <message>
        <source>luck added nothing</source>
        <translation>la chance n&apos;a rien ajouté</translation>
    </message>
    <message>
        <source>luck added %1</source>
        <translation>la chance a ajouté %1</translation>
    </message>
    <message>
        <source>luck took away %1</source>
        <translation>la chance a retiré %1</translation>
    </message>
    <message>
        <source>Best play would have expected %1 credits; your decisions %2; %3: a net of %4.</source>
        <translation>Le meilleur jeu aurait donné en moyenne %1 crédits ; vos décisions %2 ; %3 : un net de %4.</translation>
    </message>
    <message>
        <source>Your record cannot be written: All time shows this session only.</source>
        <translation>Votre historique ne peut pas être écrit : Depuis toujours ne montre que cette session.</translation>
    </message>
    <message>
        <source>This record was written by a newer version of Tanvaro: it is shown, but this session&apos;s deals are not added to it.</source>
        <translation>Cet historique a été écrit par une version plus récente de Tanvaro : il est affiché, mais les donnes de cette session n&apos;y sont pas ajoutées.</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Donnes</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Balance after each of %1 deals and resets: first %2, last %3, lowest %4, highest %5.</source>
        <translation>Solde après chacune des %1 donnes et réinitialisations : premier %2, dernier %3, plus bas %4, plus haut %5.</translation>
    </message>
    <message>
        <source>No deals recorded yet.</source>
        <translation>Aucune donne enregistrée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Working out the figures…</source>
        <translation>Calcul des chiffres en cours…</translation>
    </message>
    <message>
        <source>Writing the export…</source>
        <translation>Écriture de l&apos;export en cours…</translation>
    </message>
    <message>
        <source>Reset statistics?

Every recorded deal (%1 in all) and the balance chart will be deleted for good. Your balance stays as it is.</source>
        <translation>Réinitialiser les statistiques ?

Toutes les donnes enregistrées (%1 en tout) et le graphique du solde seront définitivement supprimés. Votre solde reste inchangé.</translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1</source>
        <translation>Les statistiques n&apos;ont pas pu être réinitialisées.

%1</translation>
    </message>
    <message>
        <source>The record could not be exported to %1.

%2</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1.

%2</translation>
    </message>
    <message>
        <source>Costliest decisions of</source>
        <translation>Décisions les plus coûteuses de</translation>
    </message>
    <message>
        <source>Costliest decisions</source>
        <translation>Décisions les plus coûteuses</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Vos cartes</translation>
    </message>
    <message>
        <source>Dealer shows</source>
        <translation>Carte du croupier</translation>
    </message>
    <message>
        <source>You played</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Meilleur choix</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>&amp;Deal again</source>
        <translation>Re&amp;donner</translation>
    </message>
    <message>
        <source>&amp;Practise…</source>
        <translation>S&apos;e&amp;ntraîner…</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 sur %2, %3</translation>
    </message>
    <message>
        <source>The balance chart cannot be shown: %1. Reinstalling the game puts it back.</source>
        <translation>Le graphique du solde ne peut pas être affiché : %1. Réinstaller le jeu le rétablit.</translation>
    </message>
</context>
<context>
    <name>frmStrategy</name>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>&amp;Bet:</source>
        <translation>&amp;Mise :</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>J/Q/K</source>
        <translation>V/D/R</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hard totals</source>
        <translation>Totaux durs</translation>
    </message>
    <message>
        <source>Soft hands</source>
        <translation>Mains souples</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Coach me</source>
        <translation>&amp;Coachez-moi</translation>
    </message>
    <message>
        <source>Stops a play that is not the best before it is made</source>
        <translation>Arrête un coup qui n&apos;est pas le meilleur avant qu&apos;il soit joué</translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation>Enregistrer en &amp;PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The strategy charts cannot be shown: the file %1 cannot be used (%2). Reinstalling the game puts it back.</source>
        <translation>Les tableaux de stratégie ne peuvent pas être affichés : le fichier %1 est inutilisable (%2). Réinstaller le jeu le remet en place.</translation>
    </message>
    <message>
        <source>Hard %1</source>
        <translation>Dur %1</translation>
    </message>
    <message>
        <source>Soft A,%1</source>
        <translation>Souple A,%1</translation>
    </message>
    <message>
        <source>J,J / Q,Q / K,K</source>
        <translation>V,V / D,D / R,R</translation>
    </message>
    <message>
        <source>%1,%1</source>
        <translation>%1,%1</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>H</source>
        <translation>T</translation>
    </message>
    <message>
        <source>S</source>
        <translation>R</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>R</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%1, else %2</source>
        <translation>%1, sinon %2</translation>
    </message>
    <message>
        <source>of mixed suits</source>
        <translation>de couleurs mêlées</translation>
    </message>
    <message>
        <source>of one suit, not spades</source>
        <translation>d&apos;une même couleur, hors pique</translation>
    </message>
    <message>
        <source>of spades</source>
        <translation>de pique</translation>
    </message>
    <message>
        <source>%1 against %2: %3</source>
        <translation>%1 contre %2 : %3</translation>
    </message>
    <message>
        <source>; some cards play otherwise, see the notes</source>
        <translation> ; certaines cartes se jouent autrement, voir les notes</translation>
    </message>
    <message>
        <source>; at a bet of %1: %2</source>
        <translation> ; à une mise de %1 : %2</translation>
    </message>
    <message>
        <source>H Hit, S Stand, D Double, P Split, R/x Surrender, else x (a split hand cannot surrender). * some cards of the hand play otherwise. • differs from a bet of %1.</source>
        <translation>T Tirer, R Rester, D Doubler, P Partager, A/x Abandonner, sinon x (une main partagée ne peut pas abandonner). * certaines cartes de la main se jouent autrement. • diffère d&apos;une mise de %1.</translation>
    </message>
    <message>
        <source>Where the cards matter, not only the total</source>
        <translation>Quand les cartes comptent, pas seulement le total</translation>
    </message>
    <message>
        <source>%1 against %2: %3, not %4 as its row; %5 credits better</source>
        <translation>%1 contre %2 : %3, et non %4 comme sa ligne ; %5 crédits de mieux</translation>
    </message>
    <message>
        <source>Where these rules part from the familiar chart</source>
        <translation>Où ces règles s&apos;écartent du tableau habituel</translation>
    </message>
    <message>
        <source>%1 against %2: %3, where the familiar chart says %4; %5 credits better</source>
        <translation>%1 contre %2 : %3, là où le tableau habituel dit %4 ; %5 crédits de mieux</translation>
    </message>
    <message>
        <source>Credits are the expected net of a hand at a bet of %1, per the analysis of these rules.</source>
        <translation>Les crédits sont le gain net attendu d&apos;une main à une mise de %1, selon l&apos;analyse de ces règles.</translation>
    </message>
    <message>
        <source>The hand in play has no cell in the charts.</source>
        <translation>La main en jeu n&apos;a pas de case dans les tableaux.</translation>
    </message>
    <message>
        <source>Your hand: %1.</source>
        <translation>Votre main : %1.</translation>
    </message>
    <message>
        <source>Strategy at a bet of %1</source>
        <translation>Stratégie à une mise de %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>strategy-%1.pdf</source>
        <translation>strategie-%1.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The charts could not be saved as %1: %2.</source>
        <translation>Les tableaux n&apos;ont pas pu être enregistrés sous %1 : %2.</translation>
    </message>
    <message>
        <source>The charts could not be saved as %1.</source>
        <translation>Les tableaux n&apos;ont pas pu être enregistrés sous %1.</translation>
    </message>
</context>
</TS>
