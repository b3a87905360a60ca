<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Compare</name>
    <message>
        <source>(no selection)</source>
        <translation>（未选择）</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>选中</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>未选中</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Load in the mistake doCument!      </source>
        <translation>载入错误的文件！        </translation>
    </message>
</context>
<context>
    <name>ConfigModel</name>
    <message>
        <source>Module current config</source>
        <translation>模块当前配置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>3 phase,4 wire</source>
        <translation>3相4线</translation>
    </message>
    <message>
        <source>2 phase,3 wire</source>
        <translation>2相3线</translation>
    </message>
    <message>
        <source>Single phase,2 wire</source>
        <translation>单相2线</translation>
    </message>
    <message>
        <source>3 phase,3 wire</source>
        <translation>3相3线</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Not used</source>
        <comment>sender</comment>
        <translation>不使用</translation>
    </message>
    <message>
        <source>User defined resistive type</source>
        <translation>自定义电阻型</translation>
    </message>
    <message>
        <source>DATCON</source>
        <comment>oil pressure sender</comment>
        <translation>DATCON(10Bar电阻型)</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation>温度传感器</translation>
    </message>
    <message>
        <source>Oil Pressure Sensor</source>
        <translation>压力传感器</translation>
    </message>
    <message>
        <source>Fuel Level Sensor</source>
        <translation>液位传感器</translation>
    </message>
    <message>
        <source>Indication</source>
        <translation>指示</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>Not used</source>
        <comment>function</comment>
        <translation>未使用</translation>
    </message>
    <message>
        <source>High Temperature input</source>
        <translation>温度高报警输入</translation>
    </message>
    <message>
        <source>Low oil pressure warning input</source>
        <translation>油压低报警输入</translation>
    </message>
    <message>
        <source>Auxiliary warning</source>
        <translation>外部警告输入</translation>
    </message>
    <message>
        <source>Auxiliary shutdown</source>
        <translation>外部停机输入</translation>
    </message>
    <message>
        <source>High Temperature stop input</source>
        <translation>温度过高时散热停机</translation>
    </message>
    <message>
        <source>Generator breaker open</source>
        <translation>发电合闸状态输入</translation>
    </message>
    <message>
        <source>Mains breaker open</source>
        <translation>市电合闸状态输入</translation>
    </message>
    <message>
        <source>Inhibit high temperature stop</source>
        <translation>温度高停机禁止</translation>
    </message>
    <message>
        <source>Inhibit low oil pressure stop</source>
        <translation>油压低停机禁止</translation>
    </message>
    <message>
        <source>Remote start</source>
        <translation>远端开机输入</translation>
    </message>
    <message>
        <source>Fuel level warn</source>
        <translation>燃油位低警告输入</translation>
    </message>
    <message>
        <source>Coolant level warn</source>
        <translation>冷却液位低警告输入</translation>
    </message>
    <message>
        <source>Fuel level shutdown</source>
        <translation>燃油位低停机输入</translation>
    </message>
    <message>
        <source>Coolant level shutdown</source>
        <translation>冷却液位低停机输入</translation>
    </message>
    <message>
        <source>Inhibit start auto</source>
        <translation>自动开机禁止</translation>
    </message>
    <message>
        <source>Close to activate</source>
        <translation>闭合有效</translation>
    </message>
    <message>
        <source>Open to activate</source>
        <translation>断开有效</translation>
    </message>
    <message>
        <source>Common alarm</source>
        <translation>公共报警输出</translation>
    </message>
    <message>
        <source>Energized to stop</source>
        <translation>得电停机控制</translation>
    </message>
    <message>
        <source>Idle control</source>
        <translation>怠速控制</translation>
    </message>
    <message>
        <source>Preheat control</source>
        <translation>预热控制</translation>
    </message>
    <message>
        <source>Close Generator</source>
        <translation>发电合闸</translation>
    </message>
    <message>
        <source>Close mains</source>
        <translation>市电合闸</translation>
    </message>
    <message>
        <source>Open ATS</source>
        <translation>分闸</translation>
    </message>
    <message>
        <source>Raise speed enegised</source>
        <translation>升速控制</translation>
    </message>
    <message>
        <source>Drop speed enegised</source>
        <translation>降速控制</translation>
    </message>
    <message>
        <source>Generator run output</source>
        <translation>机组运行输出</translation>
    </message>
    <message>
        <source>Fuel pump control</source>
        <translation>燃油泵控制</translation>
    </message>
    <message>
        <source>High speed control</source>
        <translation>高速控制</translation>
    </message>
    <message>
        <source>In auto mode</source>
        <translation>系统在自动模式</translation>
    </message>
    <message>
        <source>Not used</source>
        <comment>maintenance action</comment>
        <translation>无效</translation>
    </message>
</context>
<context>
    <name>Param</name>
    <message>
        <source>Oil pressure</source>
        <comment>sender type</comment>
        <translation>油压传感器输入</translation>
    </message>
    <message>
        <source>Rated Speed</source>
        <translation>额定转速</translation>
    </message>
    <message>
        <source>Idle Speed</source>
        <translation>怠速转速</translation>
    </message>
    <message>
        <source>Idle Slope</source>
        <translation>怠速斜率</translation>
    </message>
    <message>
        <source>Idle Gain</source>
        <translation>怠速增益</translation>
    </message>
    <message>
        <source>Crank Angle</source>
        <translation>起动开启角度</translation>
    </message>
    <message>
        <source>Crank Disc. Angle</source>
        <translation>起动成功角度</translation>
    </message>
    <message>
        <source>Start Delay</source>
        <translation>开机延时</translation>
    </message>
    <message>
        <source>Stop Delay</source>
        <translation>停机延时</translation>
    </message>
    <message>
        <source>Number of start attempts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <source>Preheat Time</source>
        <translation>预热时间</translation>
    </message>
    <message>
        <source>Cranking Delay</source>
        <translation>起动时间</translation>
    </message>
    <message>
        <source>Crank rest time</source>
        <translation>起动间隔时间</translation>
    </message>
    <message>
        <source>Safety on delay</source>
        <translation>安全运行时间</translation>
    </message>
    <message>
        <source>Start Idle Delay</source>
        <translation>开机怠速时间</translation>
    </message>
    <message>
        <source>Warm Up Delay</source>
        <translation>高速暖机时间</translation>
    </message>
    <message>
        <source>Cooling Delay</source>
        <translation>高温散热时间</translation>
    </message>
    <message>
        <source>Stop Idle Delay</source>
        <translation>停机怠速时间</translation>
    </message>
    <message>
        <source>ETS solenoid hold time</source>
        <translation>得电停机输出延时</translation>
    </message>
    <message>
        <source>Fail to stop delay</source>
        <translation>停稳延时</translation>
    </message>
    <message>
        <source>Breaker Close Pulse</source>
        <translation>合闸时间</translation>
    </message>
    <message>
        <source>Magnetic pickup</source>
        <translation>磁电传感器</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>发电机</translation>
    </message>
    <message>
        <source>Gens transient Delay</source>
        <translation>发电异常延时</translation>
    </message>
    <message>
        <source>Generator Over Volts</source>
        <translation>发电过压阈值</translation>
    </message>
    <message>
        <source>Generator Under Volts</source>
        <translation>发电欠压阈值</translation>
    </message>
    <message>
        <source>Engine Under Speed</source>
        <translation>发动机欠速阈值</translation>
    </message>
    <message>
        <source>Engine Over Speed</source>
        <translation>发动机超速阈值</translation>
    </message>
    <message>
        <source>Generator Under Frequency</source>
        <translation>发电欠频阈值</translation>
    </message>
    <message>
        <source>Generator Over Frequency</source>
        <translation>发电过频阈值</translation>
    </message>
    <message>
        <source>High Temperature</source>
        <translation>温度过高阈值</translation>
    </message>
    <message>
        <source>Low Oil pressure</source>
        <translation>油压过低阈值</translation>
    </message>
    <message>
        <source>Low Fuel level</source>
        <translation>液位过低阈值</translation>
    </message>
    <message>
        <source>Speed lose Delay</source>
        <translation>速度信号丢失</translation>
    </message>
    <message>
        <source>Fuel pump off</source>
        <translation>燃油泵关阈值</translation>
    </message>
    <message>
        <source>Charge alternator failure</source>
        <translation>充电失败电压阈值</translation>
    </message>
    <message>
        <source>Battery Over Voltage</source>
        <translation>电池过压阈值</translation>
    </message>
    <message>
        <source>Battery Under Voltage</source>
        <translation>电池欠压阈值</translation>
    </message>
    <message>
        <source>Fuel pump on</source>
        <translation>燃油泵开阈值</translation>
    </message>
    <message>
        <source>Open the temperature sensors</source>
        <translation>温度传感器开路动作</translation>
    </message>
    <message>
        <source>Open the oil pressure sensors</source>
        <translation>油压传感器开路动作</translation>
    </message>
    <message>
        <source>CT primary (L1,L2,L3)</source>
        <translation>电流互感器变比</translation>
    </message>
    <message>
        <source>Generator full load rating</source>
        <translation>发电机额定负载电流</translation>
    </message>
    <message>
        <source>Percentage overcurrent</source>
        <translation>过载电流百分比</translation>
    </message>
    <message>
        <source>Overcurrent Delay</source>
        <translation>过流延时</translation>
    </message>
    <message>
        <source>Next Maintenance Time</source>
        <translation>维护时间</translation>
    </message>
    <message>
        <source>Maintenance Action</source>
        <translation>维护时间到动作</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Inhibit WTH STOP</source>
        <translation>水温高禁止停机</translation>
    </message>
    <message>
        <source>Inhibit OPL STOP</source>
        <translation>油压低禁止停机</translation>
    </message>
    <message>
        <source>Stop mode</source>
        <translation>停机模式</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Auto mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前的模块地址</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>模块地址设置</translation>
    </message>
    <message>
        <source>Module language</source>
        <translation>模块语言</translation>
    </message>
    <message>
        <source>Generator frequency</source>
        <translation>发电频率</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>油压</translation>
    </message>
    <message>
        <source>Crank disconnect on magnetic pickup</source>
        <translation>起动马达分离时发动机速度</translation>
    </message>
    <message>
        <source>Crank disconnect on generator frequency</source>
        <translation>起动马达分离时发电机频率</translation>
    </message>
    <message>
        <source>Crank disconnect on oil press.</source>
        <translation>起动马达分离时油压</translation>
    </message>
    <message>
        <source>AC System</source>
        <translation>交流制式</translation>
    </message>
    <message>
        <source>Engine temperature</source>
        <translation>温度传感器输入</translation>
    </message>
    <message>
        <source>Fuel level</source>
        <translation>燃油位传感器输入</translation>
    </message>
    <message>
        <source>Auto Start Module</source>
        <translation>RDX450</translation>
    </message>
    <message>
        <source>AMF Module</source>
        <translation>RDX450</translation>
    </message>
    <message>
        <source>Aux. Sensor 1</source>
        <translation>可编程传感器1</translation>
    </message>
    <message>
        <source>Aux. Sensor 1 High Warning</source>
        <translation>可编程传感器1过高警告阈值</translation>
    </message>
    <message>
        <source>Aux. Sensor 1 High Shutdown</source>
        <translation>可编程传感器1过高停机阈值</translation>
    </message>
    <message>
        <source>Aux. Sensor 1 Low Warning</source>
        <translation>可编程传感器1过低警告阈值</translation>
    </message>
    <message>
        <source>Aux. Sensor 1 Low Shutdown</source>
        <translation>可编程传感器1过低停机阈值</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>比例增益(P)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>积分增益(I)</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>微分增益(D)</translation>
    </message>
    <message>
        <source>Totol Gain</source>
        <translation>总增益</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>增益窗口</translation>
    </message>
    <message>
        <source>Window Gain</source>
        <translation>窗口增益</translation>
    </message>
    <message>
        <source>Position Gain</source>
        <translation>位置增益</translation>
    </message>
    <message>
        <source>Compensate Gain</source>
        <translation>补偿增益</translation>
    </message>
    <message>
        <source>Poles</source>
        <translation>极</translation>
    </message>
    <message>
        <source>Module Addr</source>
        <translation>模块地址</translation>
    </message>
    <message>
        <source>Mains Over Volts</source>
        <translation>市电过压阈值</translation>
    </message>
    <message>
        <source>Mains Under Volts</source>
        <translation>市电欠压阈值</translation>
    </message>
    <message>
        <source>Mains Normal Delay</source>
        <translation>市电正常延时</translation>
    </message>
    <message>
        <source>Mains Abnormal Delay</source>
        <translation>市电异常延时</translation>
    </message>
    <message>
        <source>Transfer rest Delay</source>
        <translation>转换间隔延时</translation>
    </message>
</context>
<context>
    <name>ParamPlace</name>
    <message>
        <source>Module</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>Module power on </source>
        <translation>上电模式选择</translation>
    </message>
    <message>
        <source>Module Address</source>
        <translation>模块地址</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>杂项</translation>
    </message>
    <message>
        <source>Crank disconnect</source>
        <translation>起动成功条件选择</translation>
    </message>
    <message>
        <source>Sensing options</source>
        <translation>传感选项</translation>
    </message>
    <message>
        <source>Load current</source>
        <translation>负载电流</translation>
    </message>
    <message>
        <source>Starting options</source>
        <translation>起动选项</translation>
    </message>
    <message>
        <source>Module language</source>
        <translation>模块语言</translation>
    </message>
    <message>
        <source>AC options</source>
        <translation>交流选项</translation>
    </message>
    <message>
        <source>Analogue inputs</source>
        <translation>模拟量输入</translation>
    </message>
    <message>
        <source>Senders</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Open sensor</source>
        <translation>传感器开路</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>开关量输入</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>开关量输出</translation>
    </message>
    <message>
        <source>Relay outputs</source>
        <translation>模块继电器输出</translation>
    </message>
    <message>
        <source>Start Timers</source>
        <translation>开机定时器</translation>
    </message>
    <message>
        <source>Load/Stopping Timers</source>
        <translation>带载/停机定时器</translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>阈值1</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>发电机</translation>
    </message>
    <message>
        <source>Threshold 2</source>
        <translation>阈值2</translation>
    </message>
    <message>
        <source>Aux. Sensor 1</source>
        <translation>可编程传感器1</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>燃油</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>速度控制</translation>
    </message>
    <message>
        <source>Speed Regulation</source>
        <translation>转速调节</translation>
    </message>
    <message>
        <source>Position Regulation</source>
        <translation>位置调节</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>输入%1</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>输出%1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有效电平</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Aux. Sensor 1 sender type</source>
        <translation>可编程传感器1传感器类型</translation>
    </message>
    <message>
        <source>Poles</source>
        <translation>极</translation>
    </message>
    <message>
        <source>flywheel teeth</source>
        <translation>飞轮齿数</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Temperature sender curve</source>
        <translation>温度传感器曲线</translation>
    </message>
    <message>
        <source>Oil pressure sender curve</source>
        <translation>油压传感器曲线</translation>
    </message>
    <message>
        <source>Fuel level sender curve</source>
        <translation>燃油液位传感器曲线</translation>
    </message>
    <message>
        <source>Aux. Sensor 1 sender curve</source>
        <translation>可编程传感器1曲线</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Point %1 resistance</source>
        <translation>第%1点电阻</translation>
    </message>
    <message>
        <source>Point %1 value</source>
        <translation>第%1点数值</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>输入/输出</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>市电</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Engine  Run</source>
        <translation>发电机运行</translation>
    </message>
    <message>
        <source>Setting the maintenance action to &quot;Not used&quot; resets the maintenance.</source>
        <translation>当保养动作类型设置为“无效”时保养复位。</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>WriteOutcome</name>
    <message>
        <source>A text box does not hold a number. The write was stopped.</source>
        <translation>有文本框的内容不是数字，写入已停止。</translation>
    </message>
    <message>
        <source>The module did not confirm register %1.</source>
        <translation>控制器未确认寄存器 %1 的写入。</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>写入已取消。</translation>
    </message>
    <message>
        <source>No register was written.</source>
        <translation>未写入任何寄存器。</translation>
    </message>
    <message>
        <source>Registers written: %1 (%2 of %3).</source>
        <translation>已写入的寄存器：%1（%3 个中的 %2 个）。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>写入已取消</translation>
    </message>
    <message>
        <source>The module now holds a mix of old and new values. Write the configuration again.</source>
        <translation>控制器中现为新旧参数混合的配置。请重新写入配置。</translation>
    </message>
    <message>
        <source>The module may now hold a mix of old and new values. Write the configuration again.</source>
        <translation>控制器中可能为新旧参数混合的配置。请重新写入配置。</translation>
    </message>
    <message>
        <source>The module may have taken that register only. Write the configuration again.</source>
        <translation>控制器可能只接收了该寄存器。请重新写入配置。</translation>
    </message>
    <message>
        <source>The module keeps its configuration.</source>
        <translation>控制器保持原有配置。</translation>
    </message>
    <message>
        <source>No register was written. Not sent: %1.</source>
        <translation>未写入任何寄存器。未发送：%1。</translation>
    </message>
    <message>
        <source>Registers written: %1 (%2 of %3). Not sent: %4.</source>
        <translation>已写入的寄存器：%1（%3 个中的 %2 个）。未发送：%4。</translation>
    </message>
</context>
<context>
    <name>rdx::CompareWindow</name>
    <message>
        <source>Compare with %1</source>
        <translation>与 %1 比较</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Double-click a line to show the parameter in the editor.</source>
        <translation>双击一行，在编辑器中显示该参数。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The editor holds the same configuration as %1.</source>
        <translation>编辑器中的配置与 %1 相同。</translation>
    </message>
    <message>
        <source>Parameters that differ from %1: %2</source>
        <translation>与 %1 不同的参数：%2</translation>
    </message>
</context>
<context>
    <name>rdx::ConfigTransfers</name>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Read the config successfully!</source>
        <translation>     读配置完成！     <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Read the config error</source>
        <translation>读配置错误</translation>
    </message>
    <message>
        <source>Communication failure!</source>
        <translation>    通讯失败！             <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The COM can&apos;t open!</source>
        <translation>COM口打开错误！       </translation>
    </message>
</context>
<context>
    <name>rdx::DeliverDialog</name>
    <message>
        <source>File transfer progress</source>
        <translation>文件传送进程</translation>
    </message>
    <message>
        <source>Write progress</source>
        <translation>写入进程</translation>
    </message>
    <message>
        <source>Have already completed</source>
        <translation>已经完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>rdx::Reminder</name>
    <message>
        <source>HINT</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Write the config successfully!</source>
        <translation>写入完成</translation>
    </message>
</context>
<context>
    <name>rdx::TransferWindows</name>
    <message>
        <source>The module does not answer. Nothing was written.</source>
        <translation>控制器无应答，未写入任何参数。</translation>
    </message>
    <message>
        <source>A text box does not hold a number. Nothing was saved.</source>
        <translation>有文本框的内容不是数字，未保存。</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>The file %1 is too large for a configuration file.</source>
        <translation>文件 %1 太大，不是配置文件。</translation>
    </message>
    <message>
        <source>The file %1 was not loaded: a field holds a number outside 0..65535.</source>
        <translation>文件 %1 未载入：有字段的数值超出 0..65535。</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存的修改</translation>
    </message>
    <message>
        <source>The configuration in the editor holds changes that have been neither written to the module nor saved to a file.
Save them to a file first?</source>
        <translation>编辑器中的配置有修改，既未写入控制器，也未保存到文件。
先保存到文件吗？</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>文件 %1 无法写入：%2。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>未写入任何参数。</translation>
    </message>
</context>
</TS>
