<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>cHintBubble</name>
    <message>
        <source>Expected net per credit of the hand&apos;s bet</source>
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
</context>
<context>
    <name>cRulebookFormat</name>
    <message>
        <source>For example:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
