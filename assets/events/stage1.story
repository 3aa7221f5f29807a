# Stage 1, the tentacle plateau: the Overseer and its sprouts, slimes and
# eyeballs. Coordinates are world units; the view is at least 20 wide and 10
# high around (0, 0), and the caption covers the lowest 2.6 units.

# Victory: the Overseer falls, and turns out to be a gentle giant.
scene 1_0_n
still
sky #1c2a1e
ground ground_plateau_a at=3,-2
sprite fx_shadow at=0,-1.6 scale=9,2.2 order=-10
sprite enemy10_walk2 at=0,1 scale=2 rot=-14 sway=7,1.6
sprite fx_star at=0.4,4.3 scale=1.8 orbit=2.2,1.4 spin=90 order=20
sprite fx_star at=0.4,4.3 scale=1.8 orbit=2.2,1.4 phase=0.47 spin=90 order=20
sprite fx_star at=0.4,4.3 scale=1.8 orbit=2.2,1.4 phase=0.93 spin=90 order=20
sprite fx_sweat at=3.2,3 scale=2.6 bob=0.1,0.8 order=20
sprite fx_puff at=-3.8,-1.3 scale=3 drift=-0.5,0 blink=1.6 order=15
sprite fx_puff at=4,-1.2 scale=3 flip drift=0.5,0 blink=1.6 order=15
jp 高原のぬし オーバーシアは ぐらりとゆれて……
jp べちゃっと たおれた！
en The Overseer of the plateau wobbles, sways...
en and flops over with a great big SPLAT!
still
sky #14241a
ground ground_plateau_b at=-6,4 color=#c8d8c0
sprite enemy10_walk0 at=1.5,3.4 scale=4.2 bob=0.08,3
sprite fx_tear at=0.4,1.2 scale=3 bob=0.25,1.6 delay=0.6 order=20
sprite enemy0_walk1 at=-5.5,-0.8 scale=2.6 hop=0.3,0.45 order=5
sprite enemy0_walk0 at=-8,-1.2 scale=2.2 hop=0.25,0.5 phase=0.2 order=5
sprite enemy9_walk0 at=7.5,-1 scale=2.4 flip hop=0.3,0.4 phase=0.1 order=5
sprite fx_heart at=-5.5,1.4 scale=2.5 bob=0.15,1 delay=0.8 order=20
sprite fx_heart at=7.5,1.3 scale=2 bob=0.15,1 phase=0.4 delay=1.1 order=20
jp 大きな目に なみだが ひとつぶ。
jp 小さな芽たちが かけよって 「よしよし」。
en A single tear wells up in its great big eye.
en The little sprouts hurry over: "There, there."
still
sky #3a2030
tint #ff7a3a50
ground ground_plateau_a at=-2,6
sprite fx_glow_warm at=6.5,3.8 scale=7 pulse=0.05,3 order=-6
sprite fx_glow_warm at=6.5,3.8 scale=4 pulse=0.05,3 phase=1 order=-6
sprite fx_sun at=6.5,3.8 scale=2.2 order=-5
sprite enemy10_walk fps=4 at=-3,0.4 scale=2.2 sway=5,2.4
sprite enemy0_walk fps=6 at=1.8,-1.2 scale=1.6 hop=0.25,0.5
sprite enemy1_walk fps=6 at=3.6,-1.6 scale=1.6 hop=0.2,0.55 phase=0.3
sprite enemy2_walk fps=6 at=5.4,-1.1 scale=1.6 hop=0.3,0.5 phase=0.15
sprite enemy5_walk fps=6 at=7.2,-1.5 scale=1.6 hop=0.2,0.45 phase=0.4
particles fx_leaf count=12 area=-11,-6,11,6 drift=0.7,-0.5 jitter=0.3,0.2 size=2.5,3.2 spin=120 bob=0.4,2 order=30
jp 高原に しずかな夕やけ。
jp ぬしは 触手ぜんぶで「またね」と手をふった。
en The plateau is quiet in the evening glow.
en It waves goodbye with every single tentacle.

# Mira lost: buried under a giggling pile, then a sticky ride.
scene 1_1_n
still
sky #101a12
ground ground_plateau_b at=4,-3 color=#a8b8a8
sprite chara0_dead at=0,0.2 scale=3.2 order=2
sprite enemy1_walk fps=5 at=-3.2,0.9 scale=2 order=4 shake=0.04
sprite enemy0_walk fps=5 at=3.2,1.2 scale=2 flip order=4 shake=0.04
sprite enemy2_walk fps=5 at=-2,-1.4 scale=2 order=5 shake=0.04
sprite enemy5_walk fps=5 at=2.4,-1.3 scale=2 flip order=5 shake=0.04
sprite enemy6_walk fps=5 at=0.2,3 scale=2 order=3 shake=0.04
sprite enemy7_walk fps=5 at=-5.6,-0.4 scale=1.8 hop=0.25,0.5
sprite enemy9_walk fps=5 at=5.8,-0.2 scale=1.8 flip hop=0.25,0.5 phase=0.25
sprite fx_note at=-4.4,3 scale=2.4 bob=0.2,1 order=20
sprite fx_note at=4.6,3.4 scale=2 bob=0.2,1 phase=0.5 order=20
jp ミラは にょろにょろの 山に うもれた……。
jp なんだか みんな 楽しそう。
en Mira is buried under a wriggly, giggly pile...
en and everyone in it seems to be having fun.
still
sky #0c1a10
ground ground_plateau_a at=-5,2 color=#90b090
sprite fx_shadow at=0,-1.9 scale=10,2 order=-10
sprite chara0_walk0 at=0,-1.4 scale=2.6 sway=6,3 order=1
sprite fx_sweat at=1.1,1.4 scale=1.8 bob=0.08,0.8 order=3
sprite fx_jelly at=0,0.6 scale=3.4,2.5 pulse=0.03,1.4 order=2
sprite fx_eye at=-1.3,3 scale=2.4 order=3
sprite fx_eye at=1.3,3 scale=2.4 order=3
particles fx_bubble count=6 area=-2.4,-1.2,2.4,3 drift=0,0.5 jitter=0.15,0.1 size=0.5,0.9 order=4
sprite fx_exclaim at=4.6,3.6 scale=2.6 shake=0.05 order=20
jp 目がさめると そこは……
jp とっても大きな スライムの おなかの中！
en When she wakes up, she is inside...
en a very big, very sticky slime!
still
sky #1a1430
tint #4050a030
ground ground_plateau_b at=2,5 color=#98a0c0
sprite fx_moon at=-7,3.6 scale=2.4 order=-5
particles fx_sparkle count=16 area=-11,1,11,6 size=0.8,1.4 twinkle order=-4
sprite chara0_walk0 at=-1,-1.8 scale=3.4 shake=0.03 order=3
sprite fx_shadow at=-1,-1.9 scale=5,1.1 color=#70d860b0 order=2
particles fx_drop count=14 area=-3,-1.8,1,2.5 drift=0,-2.6 jitter=1.2,0.4 size=2,2.6 order=6 color=#70d860
sprite enemy13_walk fps=4 at=5.2,-0.8 scale=2.6 flip bob=0.1,1.5
sprite fx_heart at=5.2,1.6 scale=2 bob=0.15,1 order=20
jp ぷるん、とはき出されて ぬるぬるのミラ。
jp 「つぎは タオルを もってくる！」
en Out she pops with a BLOOP, dripping with goo.
en "Next time, I'm bringing a towel!"

# Rio lost: the sprouts borrow the blades for a juggling show.
scene 1_2_n
still
sky #101a12
ground ground_plateau_b at=5,1 color=#b0c0b0
sprite chara1_dead at=-3,-0.6 scale=3 order=2
sprite enemy0_walk0 at=2,-0.4 scale=2.2 order=3
sprite bullet_blade at=2.3,1.3 scale=2.4 rot=-30 sway=15,0.8 order=4
sprite enemy9_walk0 at=5.2,0.8 scale=2.2 flip order=3
sprite bullet_blade at=5,2.5 scale=2.4 rot=25 sway=15,0.8 phase=0.3 order=4
sprite enemy6_walk0 at=7,-1.4 scale=2.2 flip order=3
sprite bullet_blade at=6.8,0.3 scale=2.4 rot=10 sway=15,0.8 phase=0.6 order=4
sprite fx_exclaim at=2,3 scale=2.2 shake=0.05 order=20
sprite fx_sweat at=-1.6,1.6 scale=2.4 order=20
jp シュッ！ 芽たちが リオの 刃を つかまえた。
en Whoosh! The sprouts snatch Rio's blades.
still
sky #0e1c14
ground ground_plateau_a at=-8,-5
sprite enemy0_walk fps=6 at=-4.5,-1.4 scale=2.4 hop=0.2,0.5
sprite bullet_blade at=-4.5,2.2 scale=2 orbit=1.4,0.9 spin=400 order=4
sprite bullet_blade at=-4.5,2.2 scale=2 orbit=1.4,0.9 phase=0.45 spin=400 order=4
sprite enemy9_walk fps=6 at=0,-1.2 scale=2.4 hop=0.2,0.5 phase=0.2
sprite bullet_blade at=0,2.4 scale=2 orbit=1.4,0.9 phase=0.2 spin=-400 order=4
sprite bullet_blade at=0,2.4 scale=2 orbit=1.4,0.9 phase=0.65 spin=-400 order=4
sprite enemy0_walk fps=6 at=4.5,-1.4 scale=2.4 flip hop=0.2,0.5 phase=0.4
sprite bullet_blade at=4.5,2.2 scale=2 orbit=1.4,0.9 phase=0.1 spin=400 order=4
sprite bullet_blade at=4.5,2.2 scale=2 orbit=1.4,0.9 phase=0.55 spin=400 order=4
sprite chara1_walk0 at=-8.4,-2.2 scale=2.6 order=2
sprite fx_question at=-8.4,1.6 scale=2 bob=0.1,1 order=20
particles fx_note count=6 area=-7,2,7,5 drift=0,0.4 size=1.6,2.2 twinkle order=20
jp ……そのまま ジャグリングを はじめた。
jp けっこう うまい！
en ...and start juggling them.
en They're actually rather good!
still
sky #2a1a26
tint #ff8a4a44
ground ground_plateau_b at=-3,-6
sprite fx_glow_warm at=0,2 scale=12 pulse=0.04,2 order=-6
sprite chara1_walk0 at=-1,-1.8 scale=3.4 hop=0.25,0.35 order=3
sprite fx_heart at=-1,3.4 scale=2.4 bob=0.2,0.9 order=20
sprite enemy0_walk0 at=-6,-1.2 scale=2.2 rot=-25 order=2
sprite enemy9_walk0 at=4.5,-1.3 scale=2.2 flip rot=25 order=2
sprite enemy6_walk0 at=7.5,-0.8 scale=2 flip rot=20 order=2
sprite bullet_blade at=-6,1.6 scale=2 rot=-20 order=4
sprite bullet_blade at=4.5,1.6 scale=2 rot=20 order=4
particles fx_confetti_y count=30 area=-11,-6,11,6 drift=0,-1.4 jitter=0.6,0.4 size=2,3 spin=360 bob=0.3,1.4 order=30
particles fx_confetti_r count=30 area=-11,-6,11,6 drift=0,-1.2 jitter=0.6,0.4 size=2,3 spin=360 bob=0.3,1.2 seed=2 order=30
jp リオは おこるのも わすれて 大きな拍手。
jp ブラボー！
en Rio forgets to be cross and claps along.
en Bravo!

# Sir Potato lost: planted like a seed potato.
scene 1_3_n
still
sky #141e14
ground ground_plateau_a at=6,-4
sprite chara2_dead at=-1,0.4 scale=3.2 rot=-40 spin=-120 drift=1.2,-0.4 loop=4 order=3
sprite fx_puff at=-4,-0.6 scale=2.4 drift=-0.3,0 blink=1 order=2
sprite fx_puff at=-6,0 scale=1.8 drift=-0.3,0 blink=1 phase=0.5 order=2
sprite enemy0_walk0 at=-6,3.2 scale=2 order=2
sprite fx_question at=-6,5 scale=1.6 bob=0.1,1 order=20
sprite enemy1_walk0 at=6.6,3 scale=2 flip order=2
sprite fx_exclaim at=6.6,4.8 scale=1.6 order=20
jp ポテト騎士は ころころ ころがって……
jp やわらかい 土の中へ すっぽり。
en Sir Potato tumbles and rolls and rolls...
en right into the soft earth.
still
sky #122014
ground ground_plateau_b at=1,3
sprite chara2_walk0 at=0,-3.2 scale=3.4 order=1
sprite prop_mound at=0,-2.9 scale=5 order=2
sprite prop_sprout at=0.3,0.8 scale=2.6 sway=6,1.5 delay=0.7 order=3
sprite enemy0_walk0 at=-4.6,0.8 scale=2.4 hop=0.15,0.6 order=3
particles fx_drop count=10 area=-3.4,-0.6,-1.4,1.6 drift=0.5,-2.4 jitter=0.2,0.2 size=1.8,2.4 order=5
sprite enemy9_walk0 at=5,0.9 scale=2.4 flip hop=0.15,0.6 phase=0.3 order=3
particles fx_drop count=10 area=1.6,-0.6,3.6,1.6 drift=-0.5,-2.4 jitter=0.2,0.2 size=1.8,2.4 seed=3 order=5
sprite fx_sparkle at=1.6,2 scale=1.6 blink=0.8 delay=0.7 order=20
jp 芽たちが やさしく 水やり。
jp かぶとから 小さな芽が ぴょこん！
en The sprouts water him kindly.
en A little shoot pops out of his helmet!
still
sky #0c1020
tint #2a3a8048
ground ground_plateau_a at=-4,1
sprite fx_moon at=6.8,3.8 scale=2.6 order=-5
particles fx_sparkle count=18 area=-11,1,11,6 size=0.8,1.4 twinkle order=-4
sprite chara2_walk0 at=0,-3.2 scale=3.4 order=1
sprite prop_mound at=0,-2.9 scale=5 order=2
sprite prop_sprout at=0.3,0.8 scale=2.6 sway=4,3 order=3
sprite fx_zzz at=2.4,0.6 scale=1.6 drift=0.3,0.5 loop=3 order=20
sprite fx_zzz at=2.4,0.6 scale=1.2 drift=0.3,0.5 loop=3 phase=1.5 order=20
sprite enemy0_walk0 at=-5,-1.6 scale=2 rot=90 order=2
sprite enemy9_walk0 at=-7.4,-1.9 scale=2 rot=90 order=2
sprite fx_zzz at=-5.6,-0.4 scale=1.2 drift=0,0.4 loop=3 order=20
jp 土の中は ぽかぽか。
jp 冒険は あしたの朝に しよう……。
en It's warm and cosy in the earth.
en The quest can wait until morning...

# The Bean Witch lost: a cheeky eyeball runs off with her hat.
scene 1_4_n
still
sky #141a14
ground ground_plateau_b at=-2,-2
sprite chara3_dead at=-3,-0.4 scale=3 order=2
sprite enemy2_walk fps=8 at=2.6,1.2 scale=2.4 drift=0.9,0.3 loop=5 order=3
sprite prop_wand at=3.6,2.8 scale=2.6 rot=-30 drift=0.9,0.3 loop=5 sway=20,0.5 order=4
sprite fx_puff at=0.6,0.6 scale=2 drift=-0.4,0 blink=1 order=2
sprite fx_anger at=-0.8,2 scale=2.2 pulse=0.15,0.5 order=20
jp ヒュッ！ いたずらな目玉が
jp まめ魔女の 魔法のつえを ひったくった。
en Whoosh! A cheeky eyeball
en snatches the Bean Witch's magic wand.
still
sky #121a12
ground ground_plateau_a at=9,2
sprite fx_shadow at=0,0 scale=10,3 color=#0a081430 order=-10
sprite enemy2_walk fps=8 at=0,0.8 scale=2.2 orbit=4.4,3 phase=0.8 order=4
sprite prop_wand at=0.9,2.2 scale=2.2 orbit=4.4,3 phase=0.8 rot=-30 sway=20,0.5 order=5
sprite chara3_walk fps=14 at=0,-0.6 scale=2.8 orbit=4.4,3 order=3
sprite fx_sweat at=0.9,2.6 scale=2 orbit=4.4,3 order=6
sprite enemy8_walk0 at=-7.6,3.6 scale=1.8 hop=0.2,0.5 order=2
sprite enemy12_walk0 at=7.8,3.4 scale=1.8 flip hop=0.2,0.5 phase=0.2 order=2
jp まてまてー！
jp 高原を ぐるぐる 追いかけっこ……
en "Come back here!"
en Round and round the plateau she chases it...
still
sky #2a1c28
tint #ff9a6a38
ground ground_plateau_b at=3,-5
sprite fx_glow_warm at=-6,4 scale=9 order=-6
sprite chara3_walk0 at=-2.6,-2 scale=3.2 order=3
sprite fx_sweat at=-1.2,1.8 scale=2 order=20
sprite enemy2_walk0 at=2.6,0.2 scale=2.6 flip bob=0.1,1.2 order=3
sprite prop_wand at=1.2,0.8 scale=2.4 rot=35 bob=0.1,1.2 order=4
sprite fx_flower at=0.5,2.1 scale=2 rot=35 bob=0.1,1.2 order=5
sprite fx_heart at=0,3.6 scale=2 pulse=0.12,0.8 delay=0.5 order=20
particles fx_petal count=16 area=-11,-6,11,6 drift=0.5,-0.8 jitter=0.3,0.2 size=1.8,2.6 spin=180 bob=0.4,2 order=30
jp ……目玉は つえを かえしてくれた。お花つきで。
jp なかなおり、かな？
en ...until the eyeball hands it back,
en with a flower tied on. Friends now?
