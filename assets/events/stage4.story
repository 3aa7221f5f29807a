# Stage 4, the dangerous cell lab innermost: the Mother Cell and its cells,
# viruses and mutant blobs in pinks and cyan. The last victory leads to the
# credits the first time.

# Victory: the Mother Cell bursts into tiny cells, and everyone goes home.
scene 4_0_n
still
sky #200c18
ground ground_cells at=3,2
sprite enemy60_walk fps=4 at=0,1.2 scale=1.9 shake=0.08 pulse=0.06,0.3 order=2
particles enemy46_walk0 count=22 area=-10,-3,10,6 jitter=2.4,2.4 size=0.6,1 spin=90 order=4
particles enemy49_walk0 count=14 area=-10,-3,10,6 jitter=2.4,2.4 size=0.6,1 spin=90 seed=3 order=4
sprite fx_exclaim at=4.6,4 scale=2 shake=0.05 order=20
jp マザーセルは ぶるぶる ふるえて……
jp 百の 小さな 細胞に わかれた！
en The Mother Cell shudders and shakes...
en and splits into a hundred tiny cells!
still
sky #1c0a16
ground ground_cells at=-6,-4
sprite chara0_walk0 at=-5.4,-2 scale=2.8 order=3
sprite chara1_walk0 at=-1.8,-2 scale=2.8 order=3
sprite chara2_walk0 at=1.8,-2 scale=2.8 flip order=3
sprite chara3_walk0 at=5.4,-2 scale=2.8 flip order=3
particles enemy46_walk0 count=18 area=-10,-3,10,6 drift=0,0.5 jitter=0.3,0.2 size=0.6,0.9 bob=0.6,2.4 order=5
particles enemy49_walk0 count=10 area=-10,-3,10,6 drift=0,0.4 jitter=0.3,0.2 size=0.6,0.9 bob=0.6,2.4 seed=6 order=5
particles fx_bubble count=10 area=-10,-3,10,6 drift=0,0.6 size=0.8,1.4 seed=2 order=6
sprite fx_heart at=0,3 scale=2.2 pulse=0.12,0.9 order=20
jp 小さな 細胞たちは シャボン玉みたいに
jp 勇者たちの まわりを ふわふわ。
en The tiny cells float around the heroes,
en light as soap bubbles.
still
sky #2a1420
tint #ffb07040
ground ground_cells at=8,6
sprite fx_glow_warm at=0,5 scale=16 pulse=0.04,3 order=-6
sprite chara0_thumb at=-5.4,0.6 scale=1.25 rot=6 bob=0.12,1.2 order=3
sprite chara1_thumb at=-1.8,1.5 scale=1.25 rot=-4 bob=0.12,1.2 phase=0.3 order=3
sprite chara2_thumb at=1.8,1.5 scale=1.25 rot=4 bob=0.12,1.2 phase=0.6 order=3
sprite chara3_thumb at=5.4,0.6 scale=1.25 rot=-6 bob=0.12,1.2 phase=0.9 order=3
sprite fx_star at=-7.8,3.6 scale=2 spin=60 pulse=0.15,0.8 order=20
sprite fx_star at=7.8,3.6 scale=2 spin=-60 pulse=0.15,0.8 phase=0.4 order=20
sprite fx_sparkle at=0,4.4 scale=2 blink=0.8 order=20
particles fx_confetti_r count=24 area=-11,-6,11,6 drift=0,-1.3 jitter=0.6,0.4 size=2,3 spin=360 bob=0.3,1.4 order=30
particles fx_confetti_y count=24 area=-11,-6,11,6 drift=0,-1.1 jitter=0.6,0.4 size=2,3 spin=360 bob=0.3,1.2 seed=2 order=30
particles fx_confetti_b count=24 area=-11,-6,11,6 drift=0,-1.2 jitter=0.6,0.4 size=2,3 spin=360 bob=0.3,1.3 seed=3 order=30
particles fx_confetti_g count=24 area=-11,-6,11,6 drift=0,-1 jitter=0.6,0.4 size=2,3 spin=360 bob=0.3,1.1 seed=4 order=30
jp いちばん 奥の 研究所にも やっと しずけさが。
jp さあ、おうちに 帰ろう！
en The deepest lab is quiet at last.
en Time for our heroes to go home!

# Mira lost: swallowed by the crowd, floated off in a bubble.
scene 4_1_n
still
sky #1a0a14
ground ground_cells at=-3,4
sprite chara0_dead at=0,-0.4 scale=3.2 order=2
sprite enemy46_walk fps=5 at=-3.4,1.2 scale=2.2 pulse=0.08,0.6 order=3
sprite enemy47_walk fps=5 at=3.4,1.4 scale=2.2 flip pulse=0.08,0.6 phase=0.2 order=3
sprite enemy49_walk fps=5 at=-2.6,-2 scale=2.2 pulse=0.08,0.6 phase=0.4 order=4
sprite enemy46_walk fps=5 at=2.8,-2.1 scale=2.2 flip pulse=0.08,0.6 phase=0.1 order=4
sprite enemy48_walk fps=5 at=0,3.4 scale=2.2 pulse=0.08,0.6 phase=0.3 order=1
jp ミラは ぷにぷにの ピンクの むれに
jp のみこまれた……
en Mira is swallowed up
en by the squishy pink crowd...
still
sky #1c0c18
ground ground_cells at=5,-5
sprite chara0_walk0 at=0,-0.6 scale=2.6 drift=0,0.3 sway=6,2 order=3
sprite fx_bubble at=0,1.2 scale=5.2 drift=0,0.3 pulse=0.04,1.2 order=4
sprite fx_sparkle at=-1.6,3.4 scale=1.4 drift=0,0.3 blink=1 order=5
sprite enemy47_walk0 at=-6,-1.6 scale=2 order=3
sprite fx_exclaim at=-6,0.2 scale=1.6 order=20
sprite enemy49_walk0 at=6.2,-1.4 scale=2 flip order=3
sprite fx_exclaim at=6.2,0.4 scale=1.6 order=20
particles fx_bubble count=8 area=-10,-3,10,6 drift=0,0.5 size=0.6,1.2 seed=4 order=6
jp ……そして 大きな シャボン玉に
jp つつまれて ふわふわ……
en ...and floats away
en inside a giant bubble.
still
sky #180c16
ground ground_cells at=-8,8
sprite fx_shadow at=0,-1.6 scale=12,3.4 color=#6ac8ffb0 order=0
sprite fx_ring at=0,-1.6 scale=7,2 pulse=0.15,1.2 order=1
sprite fx_ring at=0,-1.6 scale=4.4,1.3 pulse=0.15,1.2 phase=0.6 order=1
sprite chara0_walk0 at=0,-1.9 scale=3 order=2
sprite fx_shadow at=0,-1.9 scale=6,1.4 color=#6ac8ffd0 order=3
sprite prop_splash at=-2.6,-1.2 scale=2.2 order=4
sprite prop_splash at=2.6,-1.2 scale=2.2 order=4
sprite fx_sweat at=1.2,1.6 scale=1.8 order=20
particles fx_drop count=10 area=-3,-1.6,3,3 drift=0,-1.4 jitter=1,0.4 size=2,2.6 order=5
jp パチン！ 研究所の 噴水に ぽちゃん。
jp かわかして また ちょうせん！
en POP! She lands in the lab's fountain.
en Time to dry off and try again!

# Rio lost: the lab's machine copies Rio, in pink.
scene 4_2_n
still
sky #1a0a14
ground ground_cells at=6,-2
sprite chara1_dead at=0,-1.2 scale=3 order=1
sprite enemy48_walk0 at=-0.6,0.4 scale=2.4 order=2
sprite enemy48_walk0 at=0.8,1.8 scale=2.2 flip order=3
sprite enemy50_walk0 at=0,3.6 scale=1.6 shake=0.04 order=4
sprite fx_sweat at=2.4,-0.2 scale=1.8 bob=0.1,0.8 order=20
jp ミュータントたちが リオの上に
jp どっさり……むぎゅ！
en The mutant blobs pile on top of Rio...
en SQUISH!
still
sky #140a14
ground ground_cells at=-5,3 color=#c0a0c0
sprite prop_tube at=-6,-2 scale=3 order=1
sprite prop_tube at=6,-2 scale=3 order=1
sprite fx_glow at=-6,0 scale=4 pulse=0.1,0.8 order=2
sprite fx_glow at=6,0 scale=4 pulse=0.1,0.8 phase=0.4 order=2
sprite chara1_walk0 at=-1.8,-2 scale=3 order=3
sprite pinkrio_walk0 at=1.8,-2 scale=3 flip delay=0.8 order=3
particles fx_sparkle count=10 area=0,-2,3.6,3 size=1,1.6 twinkle delay=0.8 order=5
sprite fx_exclaim at=-1.4,2 scale=2 delay=1 order=20
jp ピコーン！ 研究所の 機械が リオを コピー。
jp ピンク色の！
en PING! A lab machine makes a copy of Rio.
en A pink one!
still
sky #1a0c18
ground ground_cells at=2,8
sprite chara1_walk fps=10 at=6,-1.8 scale=2.6 order=4
sprite pinkrio_walk fps=10 at=2.6,-1.8 scale=2.4 phase=0.05 order=3
sprite pinkrio_walk fps=10 at=-0.6,-1.8 scale=2.4 phase=0.1 order=3
sprite pinkrio_walk fps=10 at=-3.8,-1.8 scale=2.4 phase=0.15 order=3
sprite pinkrio_walk fps=10 at=-7,-1.8 scale=2.4 phase=0.2 order=3
sprite fx_heart at=2.6,1.6 scale=1.4 bob=0.15,0.7 order=20
sprite fx_heart at=-3.8,1.6 scale=1.4 bob=0.15,0.7 phase=0.3 order=20
particles fx_note count=8 area=-10,1.5,10,5.5 drift=0.4,0.2 size=1.4,2 twinkle order=20
jp リオに とっても 忠実な
jp ピンクの ファンクラブが できた。
en Now Rio has a very loyal,
en very pink fan club.

# Sir Potato lost: a sneezy virus makes him grow into a hill.
scene 4_3_n
still
sky #1a0a14
ground ground_cells at=-2,-6
sprite chara2_dead at=0,-0.4 scale=3.2 order=2
sprite enemy47_walk fps=6 at=-3.4,1.8 scale=2.4 shake=0.05 order=3
sprite fx_puff at=-1.4,1.8 scale=2 drift=0.6,0 blink=0.8 order=4
sprite enemy47_walk fps=6 at=4,2.6 scale=2 flip shake=0.05 order=3
jp くしゃみ ウイルスが
jp ポテト騎士に ぶつかって……
en A sneezy virus
en bumps into Sir Potato...
still
sky #1c0c18
ground ground_cells at=4,4
sprite chara2_walk0 at=0,-2.4 scale=5.6 pulse=0.08,0.5 order=2
sprite fx_puff at=-3.6,3.2 scale=3 drift=-0.6,0.2 blink=0.8 order=4
sprite fx_sweat at=3.4,4.2 scale=2.4 order=20
sprite enemy46_walk0 at=-7.4,-1.6 scale=2 order=3
sprite fx_exclaim at=-7.4,0.2 scale=1.6 order=20
sprite enemy49_walk0 at=7.4,-1.4 scale=2 flip order=3
sprite fx_exclaim at=7.4,0.4 scale=1.6 order=20
jp ハックション！ ポテト騎士は
jp ぐんぐん 大きくなって……！
en ACHOO! Sir Potato sneezes...
en and grows, and grows!
still
sky #24121c
tint #ffd0a020
ground ground_cells at=-9,-1
sprite chara2_dead at=0,-1.8 scale=5.4 order=1
sprite enemy46_walk0 at=-2.6,1.4 scale=1.6 hop=0.15,0.5 order=3
sprite enemy49_walk0 at=0.2,2 scale=1.6 hop=0.15,0.5 phase=0.2 order=3
sprite enemy48_walk0 at=3,1.5 scale=1.6 flip hop=0.15,0.5 phase=0.35 order=3
sprite prop_bowl at=-1.2,1 scale=1.4 order=4
sprite fx_flower at=4.8,2.6 scale=1.6 order=2
sprite fx_flower_y at=-4.6,2.4 scale=1.6 order=2
sprite fx_zzz at=6.4,1 scale=1.6 drift=0.2,0.3 blink=2 order=20
sprite fx_sun at=-7.6,4.2 scale=2 order=-5
jp 細胞たちは すてきな 丘を みつけた。
jp ピクニックの はじまり！
en The cells decide he makes a lovely hill.
en Picnic time!

# The Bean Witch lost: a slip in the goo grows a beanstalk.
scene 4_4_n
still
sky #1a0a14
ground ground_cells at=1,5
sprite fx_shadow at=0,-1.4 scale=9,2.2 color=#70d860b0 order=0
sprite chara3_dead at=0,-0.6 scale=3 rot=-25 sway=10,0.6 order=2
sprite prop_splash at=-2.4,-1 scale=2.2 order=3
sprite prop_splash at=2.6,-1.1 scale=2.2 order=3
sprite fx_exclaim at=2.6,2.4 scale=2 shake=0.05 order=20
jp まめ魔女は 研究所の
jp ねばねばで つるん！
en The Bean Witch slips
en in a puddle of lab goo!
still
sky #160a12
ground ground_cells at=-4,-4
sprite fx_shadow at=0,-2.2 scale=7,1.6 color=#70d860b0 order=0
sprite prop_stalk at=0,-2.6 scale=4 sway=2,3 order=2
sprite prop_stalk at=0,1.4 scale=4 sway=2,3 delay=0.3 order=2
sprite prop_stalk at=0,5.4 scale=4 sway=2,3 delay=0.6 order=2
sprite prop_leaf_big at=2.6,1 scale=2.6 rot=15 delay=0.5 order=3
sprite prop_leaf_big at=-2.4,3.8 scale=2.6 rot=-15 delay=0.8 order=3
sprite chara3_walk0 at=4.4,-2 scale=2.8 flip order=4
sprite fx_exclaim at=4,1.6 scale=1.8 delay=0.9 order=20
particles fx_sparkle count=10 area=-3,-2,3,6 size=1,1.6 twinkle order=6
jp ねばねば ＋ まめの魔法で
jp まめの木が ぐんぐん のびる！
en Goo plus bean magic:
en a beanstalk shoots up, up, up!
still
sky #0a0c24
particles fx_sparkle count=30 area=-12,-6,12,6 size=0.8,1.6 twinkle order=-4
sprite fx_moon at=-6.6,3.6 scale=2.8 order=-3
particles fx_cloud count=6 area=-14,-6,14,0 drift=0.4,0 size=2.6,3.6 color=#ffffffc0 order=-2
sprite prop_stalk at=1.5,-6 scale=3 order=1
sprite prop_leaf_big at=1.5,-1.4 scale=4 order=2
sprite chara3_walk0 at=1.5,-1.2 scale=3 order=3
sprite fx_heart at=2.6,2.4 scale=1.6 bob=0.15,1.2 order=20
jp ここからだと 研究所も ちっちゃく 見える。
jp おりるのは……あしたに しよう。
en From up here, the whole lab looks tiny.
en She'll find a way down... tomorrow.
