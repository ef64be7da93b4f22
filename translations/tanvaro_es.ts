<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split hand %1 total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tanvaro cannot start: a picture it needs is missing or cannot be read.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Reinstalling the game puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty card place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackjack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No blackjack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: 6-7-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: 6-7-8 of spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: suited 6-7-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: 7-7-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: 7-7-7 of spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: suited 7-7-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: suited 7-7-7 against the dealer&apos;s seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: five-card 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: six-card 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: seven or more card 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split hand %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split hand %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableControls</name>
    <message>
        <source>Split Hands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoe %: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Double Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;urrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp&amp;lit pair?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insurance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed &gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed &gt;&gt;   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed &gt;    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win! %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Shoe %: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 - Always!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus pay table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoe remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forfeit your hand in return for half your bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press this button to split your hand into two separate hands!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet that the Dealer has Blackjack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes how fast the dealer draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statis&amp;tics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how your play has gone, deal by deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strate&amp;gy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the best play of every hand at any bet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cAccessibleValueBox</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cCardManager</name>
    <message>
        <source>file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a readable picture (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be converted for display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cDealHistory</name>
    <message>
        <source>Your record of deals cannot be written to %1 (%2).

The game plays on; Statistics shows this session only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your record of deals at %1 was written by a newer version of Tanvaro.

Statistics shows it, but this version adds nothing to it: this session&apos;s deals are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1) and cannot be moved aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your record of deals was damaged (%1).

It has been kept as %2, and a new record has been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record was written by a newer version of Tanvaro, which this version does not change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cHintBubble</name>
    <message>
        <source>Expected net per credit of the hand&apos;s bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working it out…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cRulebook</name>
    <message>
        <source>%1 credit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-7-8 in mixed suits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-7-8 in spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-7-8 in one suit, not spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-7-7 in mixed suits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-7-7 in spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-7-7 in one suit, not spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a five-card 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a six-card 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a 21 of seven or more cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the balance is where it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the balance ends %1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the balance ends %1 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You hold %1, a soft 16, and draw %2: the ace now counts 1 and the hand is a hard 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With less than %1 % of the shoe left, %2 reshuffles it before dealing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1 % left it deals on from the same shoe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shoe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cards come from a shoe of %1 decks with every ten taken out: %2 cards, %3 of each rank from ace to nine and %4 jacks, queens and kings. Jacks, queens and kings count 10, an ace 11 while that keeps the hand at 21 or less and 1 otherwise, every other card its number. A hand that counts an ace as 11 is soft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a deal the shoe is reshuffled when less than %1 % of its %2 cards remain; the shoe meter shows how much is left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game that opens on a kept balance of 0 shows a balance of %1 and a bet of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a bet of %1 %2 is not on offer, at %3 %4 is not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1 credits and a bet of %2, %3 is refused; with %2 it deals and the balance shows 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a balance of %1 at a bet of %1, insurance against the dealer&apos;s ace takes the balance to %2 while the hand plays on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 credits a win that returns %2 fills the balance to %3, and %4 credits are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bets and the balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance starts at %1; a game that opens on a kept balance of 0 starts again from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bet is %1 to %2 credits in steps of %3, %4 when the game starts; %5 and %6 raise and lower it between deals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a balance of at least the bet, takes the bet from it and deals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every other stake leaves the balance when it is placed: one more bet for a double down and for each split hand, half the bet for insurance. These do not wait for the balance to cover them, so it can fall below 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance holds %1 to %2 credits. Credits of a return that would take it above %2 are lost, and the table says how many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sets the balance to any whole number from 0 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the balance for the next game and quits; closing the window quits without keeping it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A win: you stand on 20 and the dealer on 19. The win returns %1; %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A push: 18 against 18 returns %1; %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A loss: 17 against 20 returns nothing; %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a bet of %1 a blackjack returns %2 (%3 × is %4, rounded to the even neighbour).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns include the stake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every amount the table pays is a return: the stake comes back inside it, and the net is the return less the stake. An ordinary win returns %1 × the stake (the stake and as much again), a push %2 × (the stake back), a loss nothing. The deal&apos;s whole return is shown as its last win and added to the balance when the deal ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts that are not whole (a blackjack&apos;s %1 ×, half a bet, a bonus of 1.5 ×) are rounded to the nearest credit, an exact half to the even neighbour: at a bet of %2 a blackjack returns %3 and a surrender %4, at %5 they return %6 and %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealt %1, %2, %3, %4 in that order: the dealer&apos;s %1 stays face down, %3 is the up card, and you hold %2 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 returns %2 at once; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against the dealer&apos;s %2 returns %3; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 deals a card to the dealer, one to you, one to the dealer and one to you. The dealer&apos;s first card stays face down (the hole card); the second is the up card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ace with a jack, queen or king as your first two cards is a blackjack. It ends the deal at once and returns %1 × the bet (%2 at a bet of %3). If the dealer has a blackjack too, it returns the bet (%4 ×), shown as a win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You hold %1, hit and draw %2 for 19, and stand; the dealer has 19 and the push returns %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A double down on three cards: %1 makes 11, you double (%2 staked) and draw %3 to 20; the dealer stands on 18. The hand returns %4; %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and a drawn %2 make 21: the hand ends there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You split %1: the first ace takes %2, makes 21 and ends; the second takes %3, makes 21 and waits for %4. Each 21 returns %5: %6 in all, not a blackjack&apos;s %7 each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A split: you split %1 (%2 staked); one hand makes 18, the other busts, and the dealer stands on 17. The first returns %3, the second nothing; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a pair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealt %1 and another eight after each split, you split four times; the fifth hand, a pair again, cannot be split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split %1, the first ace takes %2: you may hit it or double it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doubled with %2 is three sevens of hearts, but doubled: it returns %3, %4 × its %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes another card; %2 ends the hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, on any number of cards, doubles the hand&apos;s stake, takes exactly one more card and ends the hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hand ends at once when a card you draw (by %1, %2 or a split) takes it to 21 or over. A later split hand is dealt its second card as it comes into play: if that makes 21, the hand waits for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pair, two cards of the same rank (two kings, not a king and a queen), may be split with %1: the cards become two hands, each with a bet of its own, played one after the other. A pair dealt again may be split again, up to %2 hands in a deal. Split aces are played like any other hand: you may hit and double them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A split hand of 21 on two cards is a 21, not a blackjack. Split hands and doubled hands are never bonus hands: their 21 returns %1 ×.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You draw %1 to 21 against the dealer&apos;s %2 up, and the dealer turns %3: a blackjack. Your 21 returns %4; %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a five-card 21, against the same blackjack returns the bonus, %2; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against %1 your first %2 ends the deal: the dealer&apos;s blackjack is found and you draw no card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A player&apos;s 21 never loses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hand of 21 that is not a blackjack is never beaten, whatever the dealer holds, even a dealer&apos;s 21 or blackjack: an ordinary 21 returns %1 × its stake, a bonus hand the return of its row of the pay table (below; some return less than %1 ×), and the prize hand the prize. Your blackjack is paid at once and only ties a dealer&apos;s blackjack (the bet back). Behind an ace the dealer&apos;s blackjack is looked for before you act (below), so it can end the deal before you make 21.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stand on 20 against %1: the dealer&apos;s blackjack ends the deal and takes the bet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance against %1: you insure for %2 and the bet is lost, insurance returns %3; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against %1 the %2 is lost and you play on: 20 against 20 returns %3; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a bet of %1, insurance costs %2 from a balance of %3 and %4 from %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you hit, insurance is no longer offered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stand on 20 against the dealer&apos;s %1 up; the dealer turns %2 and the blackjack beats your 20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dealer&apos;s ace: the peek and insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the dealer&apos;s up card is an ace, the dealer looks for a blackjack before your first %1, %2, %3 or split. A blackjack ends the deal there and takes the bet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance is offered with the ace (%1) until your first action. It costs half the bet (%2 ×). If the dealer has a blackjack, insurance returns the bet (%3 ×) and the deal ends; if not, the half bet is lost and the deal goes on. With an odd bet the half is rounded together with your balance, so it may cost a credit more or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against a jack, queen or king up the dealer does not look: a dealer&apos;s blackjack shows when the dealer plays and beats every hand but a 21.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You surrender %1 against %2 up: it returns %3; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against %1 a surrender still returns %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a hit, %1 is no longer offered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is offered on your first two cards until you hit, double down or split. It ends the hand and gives back half the bet (%2 at a bet of %3). It comes before the dealer&apos;s look for a blackjack: against an ace the half comes back even when the dealer has one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dealer turns %1 to %2, a soft 17, draws %3 and stands on a hard 17.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1, a hard 17, the dealer draws nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your only hand busts: the dealer draws nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You split %1 and both hands bust; the dealer still turns %2 and draws %3, busting with 25. Both hands return nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stand on 12, the dealer draws to 25: your 12 returns %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 against 19 returns %1; 17 against 20 returns nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 against 18 returns %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dealer&apos;s play and the settlement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When your turn ends, the dealer turns the hole card, draws to %1 and on a soft %2, and stands on a hard %2 or more. The dealer draws nothing when your only hand has bust or been surrendered; after a split the dealer turns the hole card and draws even if every hand has bust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hand that busts loses, even if the dealer busts too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dealer who busts loses to every other hand: %1 ×.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 21 wins: %1 ×, unless it is a bonus hand (below).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal totals push: %1 ×.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otherwise the higher total wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand of 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns (stake included)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a bet of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × the bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a bet of %1, %2 returns %3; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against the dealer&apos;s %3 returns %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, against a dealer&apos;s seven up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at bets up to %2, %3 from %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ordinary 21 of three cards, %1, returns %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than an ordinary win: %1 return less than %2 × the bet, where the same 21 as an ordinary win would return %2 ×. The bonus still replaces the win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same as an ordinary win: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than an ordinary win: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 21 made in one of these ways by an unsplit, undoubled hand is paid from the bonus pay table instead of as an ordinary win: the bonus return replaces the %1 × of the win, it does not come on top of it. 6-7-8 and 7-7-7 are hands of exactly three cards; one suit means all hearts, all diamonds or all clubs, and spades have a row of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against the dealer&apos;s %3 up return %4; %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a bet of %1, %2 against %3 return %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against the dealer&apos;s %2 up, the dealer drawing %3: no prize, the row&apos;s %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prize: suited 7-7-7 against a seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three sevens of hearts, of diamonds or of clubs (one suit, not spades) on an unsplit, undoubled hand, while the dealer&apos;s up card is a seven of any suit, win a fixed prize in place of their %1 ×: %2 at bets of %3 to %4, %5 at %6 or more. Only the up card counts, not a seven the dealer draws later. Three sevens of spades return %7 × the bet, never the prize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+A About (and from it these rules)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+T Statistics (your record of every deal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt with the underlined letter presses a button: %1. %2 have no letter: reach them with Tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab and Shift+Tab move between the controls; Enter or Space presses the button that has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1, while a hand is in play, shows the best play and what each action on offer is worth; Escape or the next button takes it away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2 reads the whole table aloud (for screen readers).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+G Strategy (the best play of every hand at any bet, and the coach)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3 turns the coach on or off: while it is on, a play that is not the best is held back and the Coach window asks whether to make the best play instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cRulebookFormat</name>
    <message>
        <source>For example:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cTableController</name>
    <message>
        <source>You don&apos;t have enough credits!  Time to hit the ATM!<byte value="xd"/>
<byte value="xd"/>
Please add some funds to your balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your balance is at the table&apos;s limit of %1 credits, so %2 credits of this deal&apos;s return could not be added to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your balance could not be saved, so the game stays open.<byte value="xd"/>
<byte value="xd"/>
Check that your settings folder can be written to, then Cash Out again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cTableNarrator</name>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-7-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-7-8 of spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suited 6-7-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-7-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-7-7 of spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suited 7-7-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five-card 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six-card 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven or more card 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On offer: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoe reshuffled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1: blackjack!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer had %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackjack returns %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer has %1, blackjack too: your bet back, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance taken, bet %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer has no blackjack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubled down, bet %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split. %1: %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer has %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer stands on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer has blackjack, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance returns %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins, %2 back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win, %1 back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pushes, %2 back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push, %1 back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 loses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You lose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus hand: %1, returns %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize! %1 against the dealer&apos;s seven returns %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 busted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrendered, %1 back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between deals. Bet %1. Balance %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stood on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 split hand waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 split hands waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet %1. Balance %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cTablePainter</name>
    <message>
        <source>DEALER HAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU HAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BET:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAST WIN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAY SOUNDS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Hands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Blackjack returns %1 × bet, but ties a dealer blackjack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 credits on bets of %2-%3, %4 on bets of %5 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ + / -- -- - Raise or lower your bet by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s different in Tanvaro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no 10s in the deck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A player&apos;s 21 never loses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player may double on any number of cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player may hit and double down after splitting aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus hands, paid in place of the win!  (see Rules…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suited 7-7-7 (not spades) vs a dealer&apos;s seven up returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer Hits Soft 17!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Button Functions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit - The current hand gets another card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand - Stop adding cards to the current hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender - Take back half your bet and forfeit the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Down - Double your bet, and add only ONE card to the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the CASH OUT button to save the game and Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is best here. %2 gives up %3 credits of your bet of %4: %2 %5, %6 %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmResetBalance</name>
    <message>
        <source>Um... try entering a number!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Think positive!     <byte value="xd"/>
<byte value="xd"/>
Start with a positive number!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is more than the table can hold!<byte value="xd"/>
<byte value="xd"/>
Enter a balance of %1 or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new balance could not be saved.<byte value="xd"/>
<byte value="xd"/>
Check that your settings folder can be written to, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your new balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRules</name>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>This session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance after each deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset statistics…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What best play gives at each bet cannot be read from %1 (%2), so the figures of best play and luck are not shown. Reinstalling the game puts the file back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deals played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pushed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrendered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackjacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits returned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return per credit bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected return, best play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected net, best play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best-play decisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits given up by other plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typical luck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gave up nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gave up %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luck added nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luck added %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luck took away %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best play would have expected %1 credits; your decisions %2; %3: a net of %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your record cannot be written: All time shows this session only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record was written by a newer version of Tanvaro: it is shown, but this session&apos;s deals are not added to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance after each of %1 deals and resets: first %2, last %3, lowest %4, highest %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No deals recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset statistics?

Every recorded deal (%1 in all) and the balance chart will be deleted for good. Your balance stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record could not be exported to %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmStrategy</name>
    <message>
        <source>Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J/Q/K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coach me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops a play that is not the best before it is made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy charts cannot be shown: the file %1 cannot be used (%2). Reinstalling the game puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft A,%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J,J / Q,Q / K,K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, else %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of mixed suits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of one suit, not spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; some cards play otherwise, see the notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; at a bet of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H Hit, S Stand, D Double, P Split, R/x Surrender, else x (a split hand cannot surrender). * some cards of the hand play otherwise. • differs from a bet of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the cards matter, not only the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: %3, not %4 as its row; %5 credits better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where these rules part from the familiar chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: %3, where the familiar chart says %4; %5 credits better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits are the expected net of a hand at a bet of %1, per the analysis of these rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hand in play has no cell in the charts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hand: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy at a bet of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strategy-%1.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charts could not be saved as %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charts could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
